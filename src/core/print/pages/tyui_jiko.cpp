// The notes page: a fixed text, the same in every report; only the title row follows the form.
#include "print/page_frame.h"
#include "print/pages/front_pages.h"
#include "print/pages/hyo_moji.h"

namespace kenmora {

namespace {

struct Gyo {
    double y;
    const char* text;
};
// Each line is its own text, printed as it stands (leading blanks and the half-width stops kept).
constexpr Gyo kTyuiJiko[] = {
    {21, "　この診断は大規模な地震に対して木造住宅がどの程度の安全性があるかを判定する"},
    {26, "ものです。「倒壊する可能性がある」、「倒壊する可能性が高い」と判定された場合"},
    {31, "は補強改修等の対策を講じる必要があります。"},
    {40, "　また、「倒壊しない」、「一応倒壊しない」と判定された場合は、住宅に被害がな"},
    {45, "いということではなく、建物に損傷を受けることはあっても、倒壊して人命が失われ"},
    {50, "るほどの被害は受けないという意味です。"},
    {59, "  また、この診断は住宅の工事が良好に行われ、かつ、適切に維持管理されていて部"},
    {64, "分的な欠陥がないことを前提としていますので、総合判定が高くても部分的な欠陥が"},
    {69, "ある場合はその補修等の検討が必要となります｡"},
    {78, "　この診断は国土交通省による「木造住宅の耐震診断と補強方法」の一般診断法に基"},
    {83, "づくもので、充分信頼できるものですが、あくまで安全性を判断する目安であり、倒"},
    {88, "壊しないことを保証するものではありません。"},
    {93, "  なお、一般診断法に基づく調査の結果、耐震補強の必要性が高いと判断される建築"},
    {98, "物については、より詳細な調査に基づき補強の必要性の最終的な判断を行うことがで"},
    {103, "きる精密診断法による調査をすることをお勧めします｡ "},
    {112, "　また、図面などの資料が無く、建物の状況が十分に把握できない場合は、推計に基"},
    {117, "づき診断を行いますので、診断結果は幅を持ってとらえてください。"},
    {126, "　また、特定の地震に対する判定ではありませんので、震源地からの距離など、地震"},
    {131, "により影響は異なります。"},
    {140, "　この診断は、あくまで、建物自体を対象としたものでありますが、兵庫県南部地震"},
    {145, "でも建物は無事でありながら家具の転倒などによる犠牲者も多数でましたので、建物"},
    {150, "の耐震化と同時に、家具の転倒防止などについてもぜひ行ってください。"},
};

}  // namespace

void TyuiJikoInsatu(InsatuEnv& e) {
    PageFrame(e, {"□　注意事項　□", "注　意　事　項"});
    hyo::yoko(e, 15, 0, 180, 6);
    e.s.setFontSize(10.5);
    for (const Gyo& g : kTyuiJiko) hyo::naka(e, 19, g.y, g.text);
    hyo::yoko(e, 156, 0, 180, 6);
    hyo::tate(e, 0, 15, 156, 6);
    hyo::tate(e, 180, 15, 156, 6);
    e.job.InsatuY = e.job.PrinTop + 156;
}

}  // namespace kenmora

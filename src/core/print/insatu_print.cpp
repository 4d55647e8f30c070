// 印　　刷 of the print dialog: the whole job.
#include <algorithm>
#include <exception>

#include "base/vb.h"
#include "print/insatu_dialog.h"
#include "print/keikaku.h"
#include "print/printer_setup.h"

namespace kenmora {

namespace {
const std::string CRLF = "\r\n";
}  // namespace

// Nothing is sent to a document until the set-up questions are answered. A return without close()
// leaves the dialog open so that the user can correct an entry and press again; a failed paper
// set-up, a document that cannot begin and a finished job all go through close().
void InsatuDialog::print() {
    Messages& msg = d_.msg;
    failed_.clear();

    // 1. Validation: the dialog stays open after any message here.
    for (int k = 0; k < 3; ++k) {
        // The field of an unticked box is not checked, so old text left in it cannot block the
        // job. An empty field passes.
        if (!ticked(controlName("Check7", k))) continue;
        const std::string& axis = t_.at(controlName("Text1", k)).text;
        if (axis.empty()) continue;
        if (vb::Len(axis) > 2) {
            msg.show({"通りの文字数が、３文字以上です。" + CRLF + CRLF + "変更してください。", "確認", MsgIcon::Information,
                      MsgButtons::Ok, MsgAnswer::Ok});
            return;
        }
        // Only ASCII digits pass: the bytes of a full-width digit fall outside '0'..'9'. The
        // length test comes first, so "12a" gets the length message and "1a" this one.
        if (!std::all_of(axis.begin(), axis.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            msg.show({"入力された文字が、数字ではありません。" + CRLF + CRLF + "変更してください。", "確認",
                      MsgIcon::Information, MsgButtons::Ok, MsgAnswer::Ok});
            return;
        }
    }
    job_.SyukusyoInsatu = ticked("Check10") ? 1 : 0;
    // SyukusyoInsatu is already set when the user answers No, but the next press derives it again
    // from Check10, so nothing has to be undone.
    if (job_.SyukusyoInsatu == 1 && (ticked("Check7(0)") || ticked("Check7(1)") || ticked("Check7(2)"))) {
        if (msg.show({"軸組図を縮小して印刷をします。" + CRLF + CRLF + "よろしいですか？", "印刷確認", MsgIcon::Question,
                      MsgButtons::YesNo, MsgAnswer::No}) != MsgAnswer::Yes)
            return;
    }

    // 2. Date of the header.
    job_.InsatuHizuke.clear();
    if (d_.settei.DATEinsatuCHK == 1 && d_.host) job_.InsatuHizuke = d_.host->dateText(d_.settei.DATEinsatu == 0);

    // 3. Printer, bin name, copies (1..999).
    d_.settei.insatu = t_.at("Combo1").text;
    kyusi_ = t_.at("Combo6").text;
    Control& copies = t_.at("Text2(1)");
    // The count is limited while still a double, so a huge entry cannot overflow the int32_t
    // below. The box is rewritten to show the number used: 0 becomes 1, and 1200 becomes 999.
    double busu = vb::Val(copies.text);
    if (busu < 1) {
        copies.text = "1";
        busu = 1;
    }
    if (busu > kBusuMax) {
        copies.text = std::to_string(kBusuMax);
        busu = kBusuMax;
    }
    job_.Busu = int32_t(vb::RoundNyuryoku(busu));

    // 4. The printer, or the PDF file chosen now.
    std::string pdf;
    if (d_.settei.insatu == kPdfPrinterName) {
        const auto file = d_.host ? d_.host->choosePdfFile() : std::nullopt;
        // Cancelling or an empty path stops the job with the dialog still open. Without a host
        // there is no one to choose a file, so a PDF job ends here too.
        if (!file || file->empty()) return;
        pdf = *file;
    } else if (!d_.printers.selectPrinter(d_.settei.insatu) && [this] {
                   try {
                       return d_.printers.printerNames().empty();
                   } catch (const std::exception&) {
                       // A printer list that cannot be read counts as empty. The list is asked for
                       // only after selectPrinter has failed.
                       return true;
                   }
               }()) {
        // No printer of that name and none on the system to stay with: nothing can print, so the
        // user hears it now, with the printer-list message, and can choose again (the PDF file).
        msg.warn(kPrinterYomikomiFuka, "注意");
        return;
    }

    // 5. Bin.
    if (pdf.empty() && ticked("Check8") && !kyusi_.empty()) {
        const Control& names = t_.at("Combo6");
        const Control& codes = t_.at("Combo7");
        auto it = std::find(names.items.begin(), names.items.end(), kyusi_);
        if (it != names.items.end()) {
            // Combo6 and Combo7 are parallel lists: the position of the bin name picks its code. A
            // code list that is too short and a code that supportedBinCode does not accept both
            // lead to the question below.
            const std::size_t i = std::size_t(it - names.items.begin());
            const std::optional<int> code = i < codes.items.size() ? supportedBinCode(codes.items[i]) : std::nullopt;
            if (code) {
                d_.printers.setBin(*code);
            } else if (msg.show({"選択した給紙方法は、このプログラムでは処理できません。" + CRLF + CRLF +
                                     "プリンターのデフォルトの設定で印刷します。" + CRLF + CRLF + "よろしいですか？",
                                 "給紙確認", MsgIcon::Question, MsgButtons::YesNo, MsgAnswer::No}) != MsgAnswer::Yes) {
                return;
            }
        }
    }

    // 6. Paper.
    if (!d_.YosiDriverChk && pdf.empty() && !d_.printers.setPaperA4()) {
        msg.show({"プリンタードライバーにより、紙の大きさ・方向を設定できません。" + CRLF + CRLF +
                      "環境設定で、「プリンタードライバーのプロパティで、設定する」" + CRLF + "に、チェックを付けてください。",
                  "紙の大きさ・方向設定　エラー", MsgIcon::Information, MsgButtons::Ok, MsgAnswer::Ok});
        if (d_.host) d_.host->setBusyPointer(false);
        // This failure closes the dialog because the remedy named in the message lies in the
        // settings, not in an entry that could be corrected here.
        close();
        return;
    }

    // 7. Margins.
    job_.OffsetX = pdf.empty() ? marginMm(d_.printers.marginLeftMm()) : 0;
    job_.OffsetY = pdf.empty() ? marginMm(d_.printers.marginTopMm()) : 0;

    // 8. Copies of this job only (a PDF is one file: one copy).
    job_.CopiesError = false;
    if (job_.Busu > 1 && pdf.empty() && !d_.printers.setCopies(job_.Busu)) {
        job_.CopiesError = true;
        msg.warn("現在の環境では、" + CRLF + CRLF + "複数の部数が印刷できません。" + CRLF + CRLF + "印刷を中止します。" + CRLF,
                 "注意");
        // With the box back at 1, pressing print again asks for a single copy and does not meet
        // this error a second time.
        copies.text = "1";
        return;
    }
    // The result is not checked: unlike several copies, a single one goes ahead even if the
    // printer refuses the count.
    if (pdf.empty() && job_.Busu == 1) d_.printers.setCopies(1);

    // 9..12. The sections on one document.
    if (d_.host) d_.host->setBusyPointer(true);
    job_.MokujiPage.fill(0);
    // Only a Paper step changes this scale, so a plan without one keeps 1 throughout.
    job_.HeimenBairitu = 1;
    job_.MokujiPageLast = 0;
    job_.HeimenzuA3Chu = false;
    Surface* s = d_.printers.beginDocument(pdf, d_.YosiDriverChk);
    if (!s) {
        if (d_.host) d_.host->setBusyPointer(false);
        msg.error(pdf.empty() ? "印刷を開始できません。" : "ＰＤＦファイルを作成できません。", "エラー");
        close();
        return;
    }
    // The plan is fixed here from the controls as they stand. The environment then holds the job
    // record and the surface by reference, so what one page writes to the job the next one can
    // read.
    const std::vector<InsatuStep> steps = InsatuKeikaku(t_, d_.p, d_.YosiDriverChk);
    InsatuEnv env{d_.p, d_.settei, job_, t_, *s, msg};
    const JikkoKekka k = InsatuJikko(steps, env, d_.pages, trace);
    s->setLineStyle(LineStyle::Solid);
    // The document is ended even when pages failed, since InsatuJikko runs through all steps and
    // reports failures in its result.
    const bool ok = d_.printers.endDocument();
    if (d_.host) d_.host->setBusyPointer(false);
    failed_ = k.failedSections;

    // A document that could not be completed is reported alone; the contents and failed-section
    // messages would describe pages the user may not have.
    if (!ok) {
        msg.error(pdf.empty() ? "印刷中に、プリンターでエラーが発生しました。" + CRLF + CRLF + "印刷を完了できません。"
                              : "ＰＤＦファイルに書き込めません。" + CRLF + CRLF + pdf + CRLF + CRLF +
                                    "以前のファイルは、そのまま残っています。",
                  "エラー");
    } else {
        if (k.reprinted)
            msg.warn("最初に作成した目次の頁番号が、" + CRLF + "間違っていましたので、再度作成しました。" + CRLF + CRLF +
                         "最後の目次が正解です。",
                     "注意");
        if (job_.InsatuErrorFlag) {
            std::string list;
            for (const std::string& f : failed_) list += "・" + f + CRLF;
            msg.warn("次の項目の印刷中に、エラーが発生しました。" + CRLF + CRLF + list + CRLF +
                         "その頁には「Print Error」と印刷されています。",
                     "注意");
        }
    }
    close();
}

}  // namespace kenmora

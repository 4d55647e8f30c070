// The older-format import KyuKeisikiYomikomi: the plan of a ".pxb" or ".kzs" file (the data
// file's container, of which only the header record carries data: storey count, row count,
// rectangle count, module and up to 1000 element records of 20 slots). Only the plan comes over;
// every wall becomes a wall of specification ① with zero strength and default attributes.
#pragma once

#include <string>
#include <string_view>

namespace kenmora {

class Messages;
struct Project;
struct SetteiData;

// Where a layout keeps its items.
struct KyuLayout {
    int kaisu, rows, rects, module;  // header slots
    bool quarterModule;              // the slot holds a quarter of the module
    int recordBase;                  // record r (1..1000) at recordBase + 20r
};
// By the path's last three characters without regard to case: "kzs" the ".kzs" layout, any
// other ending the ".pxb" layout.
KyuLayout kyuLayoutOf(std::string_view path);

// Reads path into p, which holds a new project: into a copy that replaces p only when the whole
// import succeeded. Every count, the storey count and the storey of every element are checked; a
// file that fails gets "読込ファイルの形式が違います。" with its reason under it (unless kido: the
// command-line file) and p stays the new project. The caller sets the wall directions and runs the overlap check after.
// The notice every caller shows after a ".pxb" plan was read (title "注意事項").
inline constexpr const char* kPxbChui = "床の読込について、支障ありません。\r\n\r\n壁は、全て仕様①で、読み込みますが、"
                                        "基準耐力は、０です。\r\n\r\n壁仕様の設定が、必要です。";

// With scratch (a caller that reads file after file), the import is made in its project, from p's
// small members and a new project's tables in the memory the last read used (p holds a new
// project, so that is p's copy), and swapped with p on success.
struct ReadScratch;
// riyu, when given, receives the reason of a refusal (the one the window names under the message).
bool KyuKeisikiYomikomi(Project& p, const std::string& path, bool kido, const SetteiData& settei, Messages& msg,
                        ReadScratch* scratch = nullptr, std::string* riyu = nullptr);
// The same import from a file's bytes read already, in the layout of its name: everything after
// the file's read (a fuzz target gives its input without a file between).
bool KyuKeisikiYomikomi(Project& p, std::string_view bytes, const KyuLayout& layout, bool kido,
                        const SetteiData& settei, Messages& msg, ReadScratch* scratch = nullptr,
                        std::string* riyu = nullptr);

// The floors of a file read take the numbers the normalisation groups them by, so that each is
// kept whole: the rectangles, attic areas and balcony rectangles (kinds 2, 10, 21) one sequence of
// four rows to a number, the triangles and balcony triangles (kinds 5, 51) another of three rows.
// Rows of one kind, storey and old number form a group, in table order; the groups take 1, 2, … in
// the order of their old numbers (then of their first rows), a number for every four or three rows
// of a group. Two kinds or storeys that held the same old number (an older file numbered its
// balcony triangles apart) so stay apart. SikakuYukaSu and SankakuYukaSu become the last number
// given, where one was given.
void YukaBangoSeiri(Project& p);

}  // namespace kenmora

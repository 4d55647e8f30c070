// Opening and saving a data file the way every caller does it: the main window's commands and
// the developer tools call these, so a read or a save runs the same steps wherever it starts.
#pragma once

#include <functional>
#include <string>

#include "files/file_kind.h"
#include "survey/hanei.h"

namespace kenmora {

struct Project;
struct SetteiData;
struct SurveyEnv;
class Messages;

// Steps of other subsystems that a read or a save runs. They are not built yet: an unset step is
// skipped (README, "What the program does not do").
struct FileSteps {
    // Wall-overlap check after a read.
    std::function<void(Project&, const SetteiData&, Messages&)> KabeJufukuChk;
    // Input warnings before a save; they never stop it.
    std::function<void(Project&, const SetteiData&, Messages&)> NyuryokuFutekiChk;
    std::function<void(Project&, const SetteiData&, Messages&)> KaikoSujikaiChk;
};

// The reader of one kind of data file: reads path into p, which holds a new project. True when
// read; on false p keeps every value but its data-file name, which is cleared, and the reader has
// told the user why (kido: the file was named on the command line, and a file of the wrong format
// is then passed over silently).
using DataFileReader = std::function<bool(DataFileKind kind, Project& p, const std::string& path, bool kido,
                                          const SetteiData& settei, Messages& msg)>;

// The reader of each kind: ".kzm" by DataFileYomikomi and ".kzw" by the predecessor's variant of
// it, both with the independent-column check of the wall collection; ".pxb" and ".kzs" by
// KyuKeisikiYomikomi. Any other name is refused as a file of the wrong format. riyu, when given,
// receives why a ".kzm" or ".kzw" file was refused (for the tools).
bool DataFileYomu(DataFileKind kind, Project& p, const std::string& path, bool kido, const SetteiData& settei,
                  Messages& msg, std::string* riyu = nullptr);

// Opens the data file at path (full path) into p, which holds a new project: the reader of the
// file's kind (reader, or DataFileYomu when empty), then on whatever p holds the wall directions
// (KabeHokoSettei) and the wall-overlap check. Returns the reader's result; riyu as for
// DataFileYomu.
bool DataFileAkeru(Project& p, const std::string& path, bool kido, const SetteiData& settei, Messages& msg,
                   const FileSteps& steps, const DataFileReader& reader = {}, std::string* riyu = nullptr);

// The first step of every save: when a row of the entity table stands above the storey count,
// asks; Yes clears those rows and every through column, then normalises, recalculates and
// redraws. No keeps them and the save goes on.
void JokaiDataSakujo(SurveyEnv& env);

// The input warnings of every save, after JokaiDataSakujo.
void HozonMaeChk(Project& p, const SetteiData& settei, Messages& msg, const FileSteps& steps);

// The pages applied for a save, before its recalculation and the writer: the apply step with
// SaiKeisanChu held (the palettes stay as they are), then a plan module typed on the outline page
// since the plan or the print last took it, taken as they take it, so that it is the one saved.
HaneiKekka HozonHanei(SurveyEnv& env);

}  // namespace kenmora

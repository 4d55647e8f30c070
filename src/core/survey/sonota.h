// The other survey pages: the other-strength factor αw (Text4, Check8, Label10), the ground,
// terrain and foundation answers (Option12), the precise part checks (Check6, Option14), the
// report form (Option11), the plain text boxes of the main window, and the notes sample file
// "サンプル.dat" of the ground page.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "model/survey_inputs.h"

namespace kenmora {

struct SurveyEnv;

// αw = Fix((0.25 - 0.2 x Lo / L) x 100 + 0.1) / 100, formatted "0.00".
std::string taTairyokuKeisuText(double L, double Lo);

void Text4Change(SurveyEnv& env, int i, const std::string& text);
void Check8Set(SurveyEnv& env, int i, CheckValue v);
void Check8Click(SurveyEnv& env, int i);

void Option12Click(SurveyEnv& env, int i);
void Check6Set(SurveyEnv& env, int i, CheckValue v);
void Check6Click(SurveyEnv& env, int i);
void Option14Click(SurveyEnv& env, int i);
void Option11Click(SurveyEnv& env, int i);

// The wall-type damper's base column spacing Text3(3) that the module text (mm) gives: half the
// module in m, "0.000".
std::string seisinHasiraKankaku(const std::string& module);

// Changes of the plain text boxes: each marks the project changed; Text11 (the module in mm)
// also writes the wall-type damper's base column spacing Text3(3) = module / 2000 in m.
void Text1Change(SurveyEnv& env, int i, const std::string& text);
void Text2Change(SurveyEnv& env, int i, const std::string& text);
void Text3Change(SurveyEnv& env, int i, const std::string& text);
void Text5Change(SurveyEnv& env, int i, const std::string& text);
void Text6Change(SurveyEnv& env, const std::string& text);
void Text8Change(SurveyEnv& env, const std::string& text);
void Text11Change(SurveyEnv& env, const std::string& text);

// ---- notes sample ----
inline constexpr const char* kSampleFileName = "サンプル.dat";
// The longest sample the start-up reads: its one text holds at most 65535 bytes.
inline constexpr std::size_t kSampleMaxBytes = 1 << 20;
// The record: value 0 the text (line breaks as CR LF), values 1..10 Empty. nullopt when the text
// is longer than 65535 bytes in code page 932.
std::optional<std::string> sampleEncode(std::string_view text);
// Value 0 of the record at the start of bytes, checking every tag and length; nullopt when the
// bytes do not hold 11 values of the encoding.
std::optional<std::string> sampleDecode(std::string_view bytes);
// At start-up: puts the sample of the per-user folder into Text1(3); when that folder has none,
// the one shipped in shippedFolder (an empty sample, so that a fresh install starts quietly).
// Without either, Text1(3) is emptied and the user is told. Only a regular file of at most
// kSampleMaxBytes is read; anything else of that name is reported as a broken sample.
void SampleKidoYomikomi(SurveyEnv& env, const std::filesystem::path& folder,
                        const std::filesystem::path& shippedFolder = {});
// "サンプルを保存": asks, then writes Text1(3) to the folder's sample by the durable save
// (base/file_io.h), a symbolic link in its place replaced, not followed. Returns true when written.
bool SampleHozon(SurveyEnv& env, const std::filesystem::path& folder);

}  // namespace kenmora

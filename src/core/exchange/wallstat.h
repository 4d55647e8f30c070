// The collapse-analysis export ".kzmw": the project's two data-file records with the export's
// differences and a third record of the four joint grids, built when the command runs and held
// unchanged until the user has named the file.
#pragma once

#include <string>

#include "model/kzm_codec.h"

namespace kenmora {

struct Project;
struct SetteiData;
class Messages;

inline constexpr const char* kWallstatProducer = "KenmoraⅢ倒壊解析";

struct WallstatRecords {
    kzm::Record header = kzm::newRecord();
    kzm::Record body = kzm::newRecord();
    kzm::Record grid = kzm::newRecord();
};

// The command's refusals: joint results not computed, or the joint-specification display on.
// True when the export may go on.
bool WallstatKakunin(const Project& p, Messages& msg);

// Builds the three records from p (pages applied and recalculated, joint grids current). Any
// value that cannot be written stops the build (throws kzm::EncodeError), whatever
// settei.FileHozonChk says. Changes nothing in p but the shared construction-method correction.
WallstatRecords WallstatDataSakusei(Project& p, const SetteiData& settei);
// The three records encoded as the file holds them.
std::string WallstatBytes(const WallstatRecords& r);

// Writes the held records to path by the durable save and tells "出力が完了しました。". A path
// with eleven or more separators is refused with its message. False on any failure (the caller's
// dialog says so); the project, its name and its saved state are never touched.
bool WallstatDataHozon(const WallstatRecords& r, const std::string& path, Messages& msg);

}  // namespace kenmora

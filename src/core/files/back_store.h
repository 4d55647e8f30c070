// The underlay store "WorkBack.Dat": the three storeys' underlay tables kept in one record of the
// data file's encoding, in the per-user data folder, so that an underlay outlives the run.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kenmora {

struct Project;
class Messages;

inline constexpr const char* kBackStoreName = "WorkBack.Dat";

// The record of the three tables and counts, encoded. Throws kzm::EncodeError for a text the
// file cannot hold.
std::string BackStoreBytes(const Project& p);
// The same bytes into out (replacing what it held, its storage kept): for a caller that encodes
// stores again and again. After a throw out holds no store.
void BackStoreBytes(const Project& p, std::string& out);

// Takes the three tables and counts from a store's bytes into p, whole, only when the record is
// sound: complete, every count 0..1000, every kind of a row in use a line, circle or text and its
// values of a form a table keeps. False with p unchanged otherwise.
bool BackStoreYomu(Project& p, std::string_view bytes);

// 読込バックデータ保存: writes the store at path by the durable save, telling the outcome. True when
// written. The store is the program's own file: a symbolic link at path is replaced, not followed.
bool BackDataHozon(const Project& p, const std::filesystem::path& path, Messages& msg);
// 保存ＤＡＴＡ読込: reads the store at path into p, telling a missing or damaged store. True when
// the tables were replaced (the caller then shows the underlay).
bool BackDataYomikomi(Project& p, const std::filesystem::path& path, Messages& msg);

}  // namespace kenmora

// The folder of the files the program ships and only reads (the notes sample, the help page).
#pragma once

#include <filesystem>

namespace kenmora {

inline std::filesystem::path resourceFolder() { return std::filesystem::u8path(KENMORA_RESOURCE_DIR); }

}  // namespace kenmora

// The kinds of data file and the one rule that tells them apart by the file name.
#pragma once

#include <string_view>

namespace kenmora {

// ".kzm" the current format, ".kzw" the predecessor's, ".kzs" and ".pxb" the older formats.
enum class DataFileKind { None, Kzm, Kzw, Kzs, Pxb };

// By the name's last four characters, letters compared without case (house.KZM is a ".kzm");
// anything else is None. Every place that asks what kind a file is asks this.
DataFileKind dataFileKindOf(std::string_view name);

}  // namespace kenmora

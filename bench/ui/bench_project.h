// What the window and report benchmarks share: one QApplication (offscreen unless a platform is
// named), the data files of tests/data, and the maximal project written once into a data file.
#pragma once

#include <string>

class QApplication;

namespace kenmora::bench {

// The application, made at the first call.
QApplication& app();
// A data file of tests/data by its path below that folder.
std::string dataFile(const char* relative);
// The maximal project as a ".kzm" in a temporary folder that lives as long as the process: the
// seed with every slot group filled (every section of the report, joint calculation on X, Y and
// diagonal axes, 999 of the 1000 entity rows) spread over three storeys.
const std::string& maximalProjectFile();

}  // namespace kenmora::bench

// Reading a data file into a new project for the tools, every question answered with its default
// button: a new project, then the program's own open sequence (DataFileAkeru).
#pragma once

#include <string>

#include "base/messages.h"

namespace kenmora {
struct Project;
struct SetteiData;
}  // namespace kenmora

namespace kzmtool {

// Answers every question with its default button; writes each message to stderr unless quiet,
// and keeps the last text shown.
class ToolMessages final : public kenmora::Messages {
public:
    explicit ToolMessages(bool quiet = false) : quiet_(quiet) {}
    kenmora::MsgAnswer answer(const kenmora::MessageRequest& r) override;
    std::string last;

private:
    bool quiet_;
};

// False (with the reason on stderr) when the file is not a ".kzm" data file the reader takes.
bool readProject(const char* path, kenmora::Project& p, kenmora::SetteiData& settei, ToolMessages& msg);

}  // namespace kzmtool

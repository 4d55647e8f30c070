// kzmtool roundtrip IN OUT: reads IN with the data-file reader into a new project, every question
// answered with its default button, and writes the project to OUT with the writer.
#include <cstdio>
#include <memory>

#include "files/data_file.h"
#include "model/project.h"
#include "read.h"
#include "settings/settei.h"

namespace kzmtool {

int roundtrip(const char* in, const char* out) {
    using namespace kenmora;
    SetteiData settei;
    ToolMessages msg(true);
    auto p = std::make_unique<Project>();
    if (!readProject(in, *p, settei, msg)) return 2;
    msg.last.clear();
    if (!DataFileHozon(*p, out, settei, msg)) {
        std::fprintf(stderr, "%s\n", msg.last.empty() ? "保存操作が行えません。" : msg.last.c_str());
        return 3;
    }
    return 0;
}

}  // namespace kzmtool

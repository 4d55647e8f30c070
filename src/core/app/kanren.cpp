/*
 * Associates the data file type with the running program by writing two files in the user's data
 * folder. KanrenZuke drives it: two questions, then the program path is escaped by execArgument,
 * then the MIME package and the desktop entry are written, then the cache tools run. Both texts
 * take the type name from the same constant, which is what ties the glob to the entry that opens
 * it. A failure stops the sequence with a message naming the file concerned.
 */
#include "app/kanren.h"

#include <fstream>

#include "base/file_io.h"
#include "base/messages.h"

namespace kenmora {

namespace fs = std::filesystem;

namespace {

// Writes text to path by the durable save, making its folder first.
bool writeReplacing(const fs::path& path, const std::string& text) {
    // The error code is dropped on purpose of flow: if the folder could not be made, the save
    // below fails and reports it.
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    return fileio::saveFile(path, text);
}

}  // namespace

// Works in two passes, because the second escaping has to cover the backslashes the first one
// adds. The path /opt/a$b%c becomes "/opt/a\$b%c" and then "/opt/a\\$b%%c", quotes included; a
// backslash in the path itself ends up as four.
std::optional<std::string> execArgument(const std::string& programPath) {
    std::string quoted = "\"";
    // Unsigned, so that the UTF-8 bytes from 0x80 up do not compare as negative and get refused as
    // control characters.
    for (unsigned char c : programPath) {
        if (c < 0x20 || c == 0x7f) return std::nullopt;
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += char(c);
    }
    quoted += '"';
    // The entry's string escaping comes on top: a backslash is written twice, a % doubled.
    std::string out;
    for (char c : quoted) {
        if (c == '\\') out += "\\\\";
        else if (c == '%') out += "%%";
        else out += c;
    }
    return out;
}

// Expects execArg already escaped by execArgument. The %f stays outside its quotes with a single
// %, since it is the field code the desktop replaces by the file's path.
std::string desktopEntryText(const std::string& execArg) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=KenmoraⅢ\n"
           "Comment=木造住宅の耐震診断\n"
           "Exec=" + execArg + " %f\n"
           "MimeType=" + std::string(kKzmMimeType) + ";\n"
           "Terminal=false\n";
}

std::string mimePackageText() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           "  <mime-type type=\"" + std::string(kKzmMimeType) + "\">\n"
           "    <comment>KenmoraⅢ ＤＡＴＡファイル</comment>\n"
           "    <glob pattern=\"*.kzm\"/>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}

bool KanrenZuke(Messages& msg, const KanrenEnv& env) {
    const fs::path desktop = env.dataHome / "applications" / kDesktopFileName;
    const fs::path mime = env.dataHome / "mime" / "packages" / kMimeFileName;
    const std::string title = "関連付けの確認";
    if (!msg.ask("拡張子 kzm のファイルに「KenmoraⅢ」を関連付けします。\r\n\r\n"
                 "今後、ファイルマネージャ等でファイルをダブルクリックすると、\r\n起動・読込・表示できるようになります。\r\n\r\n"
                 "関連付けを解除する場合は、次の２つのファイルを削除してください。\r\n" +
                     desktop.string() + "\r\n" + mime.string() + "\r\n\r\nよろしいですか？",
                 title, MsgAnswer::No))
        return false;
    if (!msg.ask("本当に、よろしいですか？", title, MsgAnswer::No)) return false;

    auto failed = [&msg](const fs::path& file) {
        msg.info("関連付けの設定が行えませんでした。\r\n\r\n次のファイルに書き込めません。\r\n" + file.string(), "情報");
        return false;
    };
    // Tested before the first write, so a path that cannot be expressed leaves both files
    // untouched.
    const std::optional<std::string> exec = execArgument(env.programPath);
    if (!exec) return failed(desktop);
    if (!writeReplacing(mime, mimePackageText())) return failed(mime);
    if (!writeReplacing(desktop, desktopEntryText(*exec))) return failed(desktop);
    // The tools run after both files are in place because they build their caches from what the
    // folders hold; they return no result, so success here depends on the writes alone.
    if (env.runTool) {
        env.runTool("update-mime-database", env.dataHome / "mime");
        env.runTool("update-desktop-database", env.dataHome / "applications");
    }
    msg.info("拡張子 kzm のファイルに「KenmoraⅢ」が、関連付けされました。\r\n\r\n１度の操作で結構です。\r\n\r\n"
             "同じ操作を繰り返しても、同じ内容で書き直すだけです。",
             "関連付けの情報");
    return true;
}

}  // namespace kenmora

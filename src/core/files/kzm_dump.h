// A readable listing of a file of the data-file container, one line per value that is not Empty:
// "H<slot>" for the first record, "B<slot>" for the second, "R<k>:<slot>" for the k-th from the
// third on, then a tab, the type tag, a tab and the value's text form (UTF-8; a line break or tab
// inside a text is shown as \r, \n or \t, a Null as nothing).
#pragma once

#include <string>
#include <string_view>

namespace kenmora::kzm {

// The number of records a file of this name must hold: 3 for ".kzmw", 1 for "WorkBack.Dat",
// 2 for the other data files (".kzm", ".kzw", ".pxb", ".kzs"), 1 for any other name.
int requiredRecords(std::string_view fileName);

// Lists the records of bytes. The required records must decode (else WrongFormat); further
// complete records are listed too, and bytes after the last complete record are left alone.
// Returns the listing; *ignoredBytes receives the number of bytes left after it.
std::string dumpContainer(std::string_view bytes, std::string_view fileName,
                          std::size_t* ignoredBytes = nullptr);

// Why the program refuses the file at path when it reads it as a file of that name — a data file
// (".kzm", ".kzw", ".pxb", ".kzs") by its open sequence, the underlay store by the store's reader —
// into a new project, every question given its default answer: the message it shows and the
// reader's reason. Empty when the reader takes it, and for a file the program never reads (the
// collapse-analysis export ".kzmw").
std::string yomikomiKyohiRiyu(const std::string& path);

}  // namespace kenmora::kzm

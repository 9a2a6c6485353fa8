#pragma once
// A small source tree for find in files, as a learner's folder may hold it:
//
//   SRC/  Exam2018.txt  Exam.TXT  a.CASL  a.c  .x.txt
//         b/ b.asm    Doc/ Notes.txt    a/ a.txt    a/z/ z.cas    .hid/ h.txt
//         loop -> .   (a link to the folder itself)
//
// The working folder is `Root()`, so that `<cwd>/SRC` is `Src()`.

#include "support/TempFolder.h"

#include "platform/Text.h"

#include <filesystem>
#include <string>

namespace orvanta::test {

class FindInFilesTree {
public:
    FindInFilesTree() {
        namespace fs = std::filesystem;
        for (const char *dir : {"SRC/b", "SRC/Doc", "SRC/a/z", "SRC/.hid"})
            fs::create_directories(root_.Path() / dir);
        for (const char *file :
             {"SRC/Exam2018.txt", "SRC/Exam.TXT", "SRC/a.CASL", "SRC/a.c", "SRC/.x.txt",
              "SRC/b/b.asm", "SRC/Doc/Notes.txt", "SRC/a/a.txt", "SRC/a/z/z.cas", "SRC/.hid/h.txt"})
            WriteBytes(root_ / file, "\tNOP\n");
        fs::create_directory_symlink(".", root_.Path() / "SRC/loop");
    }

    /// The working folder.
    [[nodiscard]] std::u16string Root() const { return Utf8ToU16(root_.Path().string()); }
    /// `<cwd>/SRC`.
    [[nodiscard]] std::u16string Src() const { return Root() + u"/SRC"; }
    /// The full path of a file below SRC.
    [[nodiscard]] std::u16string InSrc(const std::u16string &name) const {
        return Src() + u"/" + name;
    }
    /// Writes a file below SRC.
    void Write(const std::string &name, std::string_view bytes) const {
        WriteBytes(root_ / ("SRC/" + name), bytes);
    }

private:
    TempFolder root_;
};

} // namespace orvanta::test

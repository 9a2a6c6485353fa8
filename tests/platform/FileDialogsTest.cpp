// The headless file dialogs: every request recorded as asked, answers given in order, and a
// cancel once the script is used up (what a window without a person sees).
#include "support/TestSupport.h"

#include "platform/FileDialogs.h"
#include "platform/ServiceSlot.h"

namespace orvanta {
namespace {

using Kind = ScriptedFileDialogs::Kind;

TEST(FileDialogs, ScriptedDialogsRecordRequestsAndAnswerInOrder) {
    ScriptedFileDialogs dialogs;
    // From here to the end of the test, Current<FileDialogs>() is the scripted object.
    ScopedService<FileDialogs> scope(dialogs);
    dialogs.ScriptAnswer(u"/w/SRC/a.txt");
    // A scripted cancel takes its turn like any other answer, so the folder request still gets the
    // third one.
    dialogs.ScriptAnswer(std::nullopt);
    dialogs.ScriptAnswer(u"/w/SRC");

    FileDialogRequest open;
    open.title = u"ファイル（ソースコード）を開く";
    open.filter = u"ソース (*.txt *.asm);;すべてのファイル (*)";
    open.defaultSuffix = u"txt";
    open.folder = u"/w/SRC";
    open.fileName = u"Untitled.txt";
    // Answers are handed out by order alone, whatever the kind of dialog: open takes the first,
    // save the second, folder the third.
    EXPECT_EQ(Current<FileDialogs>().GetOpenFileName(open), u"/w/SRC/a.txt");
    EXPECT_EQ(Current<FileDialogs>().GetSaveFileName(open), std::nullopt);
    EXPECT_EQ(Current<FileDialogs>().GetExistingFolder({u"Folder", u"/w"}), u"/w/SRC");
    EXPECT_EQ(Current<FileDialogs>().GetSaveFileName(open), std::nullopt); // script used up

    // The fourth request found no answer but is recorded all the same, hence four calls. Taking
    // the calls also empties the record, which the last check relies on.
    const std::vector<ScriptedFileDialogs::Call> calls = dialogs.TakeCalls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, Kind::Open);
    EXPECT_EQ(calls[0].request.title, open.title);
    EXPECT_EQ(calls[0].request.filter, open.filter);
    EXPECT_EQ(calls[0].request.defaultSuffix, u"txt");
    EXPECT_EQ(calls[0].request.folder, u"/w/SRC");
    EXPECT_EQ(calls[0].request.fileName, u"Untitled.txt");
    EXPECT_EQ(calls[1].kind, Kind::Save);
    EXPECT_EQ(calls[2].kind, Kind::Folder);
    EXPECT_EQ(calls[2].request.title, u"Folder");
    EXPECT_EQ(calls[2].request.folder, u"/w");
    EXPECT_TRUE(dialogs.Calls().empty());
}

// No dialogs are installed here, so the requests go to the ones that are current by default.
TEST(FileDialogs, WithoutAWindowEveryDialogIsCancelled) {
    EXPECT_EQ(Current<FileDialogs>().GetOpenFileName({}), std::nullopt);
    EXPECT_EQ(Current<FileDialogs>().GetExistingFolder({}), std::nullopt);
}

} // namespace
} // namespace orvanta

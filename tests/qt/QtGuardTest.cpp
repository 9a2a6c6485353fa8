/*
 * Checks what a program start does when its lock file is free, held by a live process, left by a
 * dead one or impossible to create. A table pairs each state with the expected TryAcquire result,
 * and Prepare brings the state about, with a real second process where a holder is needed. The
 * first test asks the guard directly; the other two pass it to wWinMain and check the exit code,
 * the boxes and the number of loops.
 */
#include "support/TestSupport.h"

#include "QtTestApp.h"
#include "QtWindowFixture.h"

#include "platform/ServiceSlot.h"
#include "platform/qt/QtLockFileGuard.h"
#include "platform/qt/QtMessageBox.h"
#include "ui/TMForm.h"

#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>

namespace orvanta {
namespace {

/// Another process that takes the lock: it keeps it while running ("hold") or dies holding it.
class LockHolder {
public:
    LockHolder(const char *mode, const QString &path) {
        process_.start(QStringLiteral(ORVANTA_LOCK_HOLDER), {QString::fromLatin1(mode), path});
        // Waits for the holder's word that it has the lock (an event, not a guess of time).
        EXPECT_TRUE(process_.waitForReadyRead(30000));
        EXPECT_EQ(process_.readLine().trimmed().toStdString(), "locked");
        // In "die" mode the process must have ended before the constructor returns; otherwise the
        // guard could still meet a live holder.
        if (std::string(mode) == "die") {
            EXPECT_TRUE(process_.waitForFinished(30000));
        }
    }
    ~LockHolder() {
        // Closes the process's standard input, then waits up to 30 seconds for it to end. After
        // "die" it has already ended, so the wait returns at once.
        process_.closeWriteChannel();
        process_.waitForFinished(30000);
    }
    LockHolder(const LockHolder &) = delete;
    LockHolder &operator=(const LockHolder &) = delete;

private:
    QProcess process_;
};

enum class Setup { Free, HeldByLive, LeftByDead, FolderIsAFile };

struct GuardCase {
    const char *name;
    Setup setup;
    GuardResult result;
};

// Later tests pick cases by position (1 for the live holder, 2 and 3 for the starts that succeed),
// so a new row belongs at the end.
const GuardCase kGuardCases[] = {
    {"NoLockYet", Setup::Free, GuardResult::Acquired},
    {"HeldByAnotherLiveProcess", Setup::HeldByLive, GuardResult::HeldByLiveProcess},
    {"LeftByADeadProcess", Setup::LeftByDead, GuardResult::Acquired},
    {"FolderCannotHoldALock", Setup::FolderIsAFile, GuardResult::Unavailable},
};

/// Prepares the lock file of a case and returns its path; `holder` keeps a live holder alive.
QString Prepare(const GuardCase &c, const QTemporaryDir &dir, std::unique_ptr<LockHolder> &holder) {
    const QString path = dir.filePath(QStringLiteral("guard.lock"));
    switch (c.setup) {
    case Setup::Free:
        break;
    case Setup::HeldByLive:
        holder = std::make_unique<LockHolder>("hold", path);
        break;
    case Setup::LeftByDead:
        holder = std::make_unique<LockHolder>("die", path);
        break;
    // A plain file stands where the lock's folder should be, so no file can be created under
    // "plain/".
    case Setup::FolderIsAFile: {
        QFile file(dir.filePath(QStringLiteral("plain")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return dir.filePath(QStringLiteral("plain/guard.lock"));
    }
    }
    return path;
}

TEST(QtLockFileGuard, OnlyALiveHolderKeepsTheLock) {
    (void)test::QtApp();
    for (const GuardCase &c : kGuardCases) {
        SCOPED_TRACE(c.name);
        // Declared before the holder and the guard, so destroyed after them: the other process is
        // waited for before its folder is removed.
        QTemporaryDir dir;
        std::unique_ptr<LockHolder> holder;
        QtLockFileGuard guard(Prepare(c, dir, holder));
        EXPECT_EQ(guard.TryAcquire(), c.result);
    }
}

TEST(QtLockFileGuard, SecondStartShowsOneOwnerlessBoxAndEndsWithOne) {
    (void)test::QtApp();
    QTemporaryDir dir;
    std::unique_ptr<LockHolder> holder;
    QtLockFileGuard guard(Prepare(kGuardCases[1], dir, holder));
    QtMessageBox boxes;
    ScopedService<MessageBox> service(boxes);
    test::InspectingPlatform platform;
    int result = 0;
    const auto seen = test::AnswerBoxes([&] { result = wWinMain(guard, platform); });
    EXPECT_EQ(result, 1);
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_EQ(seen[0].text.toStdString(),
              "既に起動しています。\nWe have been already working on your PC.\n");
    EXPECT_EQ(seen[0].title.toStdString(), "Orvanta");
    EXPECT_EQ(seen[0].buttons, static_cast<int>(QMessageBox::Ok));
    EXPECT_FALSE(seen[0].hasOwner);
    EXPECT_EQ(platform.loops, 0); // no form was made
    EXPECT_EQ(MForm, nullptr);
}

TEST(QtLockFileGuard, ADeadHoldersLockOrAnUnusableFolderLetsTheProgramStart) {
    (void)test::QtApp();
    // Unavailable counts like Acquired here: both run one loop and return 0.
    for (const GuardCase &c : {kGuardCases[2], kGuardCases[3]}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        std::unique_ptr<LockHolder> holder;
        QtLockFileGuard guard(Prepare(c, dir, holder));
        test::InspectingPlatform platform;
        EXPECT_EQ(wWinMain(guard, platform), 0);
        EXPECT_EQ(platform.loops, 1);
        EXPECT_TRUE(test::Boxes().Calls().empty());
    }
}

} // namespace
} // namespace orvanta

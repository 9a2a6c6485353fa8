// Source files on the disk: reading with its refusals, and the atomic save.

#include "platform/SourceFile.h"

#include "platform/Text.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvanta {

namespace {

/// A file descriptor closed when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    [[nodiscard]] int Get() const { return fd_; }
    /// Closes now and says whether the close succeeded (a delayed write error shows here).
    [[nodiscard]] bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

SourceFileError Fault(SourceFileFault fault, int sysError = 0) {
    SourceFileError e;
    e.fault = fault;
    e.sysError = sysError;
    return e;
}

SourceReadResult ReadRefused(SourceFileError error) {
    SourceReadResult r;
    r.error = error;
    return r;
}

SourceFileFault ReadFaultOf(int err) {
    return err == ENOENT || err == ENOTDIR ? SourceFileFault::NotFound
                                           : SourceFileFault::Unreadable;
}

SourceReadResult TooLarge(std::uintmax_t size) {
    SourceFileError e = Fault(SourceFileFault::TooLarge);
    e.size = size;
    return ReadRefused(e);
}

/// The folder part of a path, "." when it has none.
std::string FolderOf(const std::string &path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

/// The permissions a new file gets: what the user's umask leaves of rw-rw-rw-.
mode_t NewFileMode() {
    // The program runs one thread, so reading the mask by setting it back is safe.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

SourceFileFault CreateFaultOf(int err) {
    switch (err) {
    case ENOENT:
    case ENOTDIR:
        return SourceFileFault::FolderMissing;
    case EACCES:
    case EPERM:
    case EROFS:
        return SourceFileFault::ReadOnly;
    default:
        return SourceFileFault::WriteFailed;
    }
}

/// A target that cannot be made because its path goes through a file: the nearest folder of the
/// path that is a file instead, which is what the learner has to move or rename.
SourceFileError FileInPath(const std::string &target) {
    SourceFileError e = Fault(SourceFileFault::FileInPath, ENOTDIR);
    std::filesystem::path walked;
    for (const std::filesystem::path &part : std::filesystem::path(FolderOf(target))) {
        walked /= part;
        struct stat st {};
        if (::stat(walked.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) {
            e.notFolder = Utf8ToU16(walked.string());
            break;
        }
    }
    return e;
}

/// Writes all of `bytes`, going on after interruptions; false with errno set on failure.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

/// The temporary file's bytes made durable and given its permissions; errno of the failure.
int FillTemporary(Fd &fd, std::string_view bytes, mode_t mode) {
    if (::fchmod(fd.Get(), mode) != 0 || !WriteAll(fd.Get(), bytes) || ::fsync(fd.Get()) != 0)
        return errno;
    return fd.Close() ? 0 : errno;
}

} // namespace

SourceReadResult SourceFile::Read(std::u16string_view path) {
    return ReadNative(U16ToUtf8(path));
}

SourceReadResult SourceFile::ReadNative(const std::string &path) {
    if (path.empty())
        return ReadRefused(Fault(SourceFileFault::NotFound));
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return ReadRefused(Fault(ReadFaultOf(errno), errno));
    if (S_ISDIR(st.st_mode))
        return ReadRefused(Fault(SourceFileFault::Folder));
    // A pipe or a device may never end: refuse it before opening it.
    if (!S_ISREG(st.st_mode))
        return ReadRefused(Fault(SourceFileFault::NotRegular));
    if (static_cast<std::uintmax_t>(st.st_size) > kMaxSourceFileBytes)
        return TooLarge(static_cast<std::uintmax_t>(st.st_size));

    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0)
        return ReadRefused(Fault(ReadFaultOf(errno), errno));
    // Room for one byte more than the size shows a file that grew after the size was taken; it
    // is read on up to one byte beyond the limit.
    constexpr auto kCap = static_cast<std::size_t>(kMaxSourceFileBytes) + 1;
    std::string bytes(static_cast<std::size_t>(st.st_size) + 1, '\0');
    std::size_t got = 0;
    while (got < kCap) {
        if (got == bytes.size())
            bytes.resize(std::min(kCap, 2 * bytes.size()));
        const ssize_t n = ::read(fd.Get(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return ReadRefused(Fault(SourceFileFault::Unreadable, errno));
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    // How far the file was read is no size: a file of /proc says 0 and holds megabytes. A
    // file that grew since its size was taken tells its size anew; one that does not tell it
    // is said to be too large without a count.
    if (got > kMaxSourceFileBytes) {
        struct stat now {};
        const bool told = ::fstat(fd.Get(), &now) == 0 &&
                          static_cast<std::uintmax_t>(now.st_size) > kMaxSourceFileBytes;
        return TooLarge(told ? static_cast<std::uintmax_t>(now.st_size) : 0);
    }
    bytes.resize(got);
    return Decode(bytes);
}

SourceFileError SourceFile::Write(std::u16string_view path,
                                  const std::vector<std::u16string> &lines,
                                  const SourceFormat &format) {
    return WriteNative(U16ToUtf8(path), lines, format);
}

SourceFileError SourceFile::WriteNative(const std::string &path,
                                        const std::vector<std::u16string> &lines,
                                        const SourceFormat &format) {
    if (path.empty())
        return Fault(SourceFileFault::FolderMissing);
    // A text the encoding cannot hold is refused before the disk is touched.
    std::string bytes;
    if (const SourceFileError refused = Encode(lines, format, bytes); refused.Failed())
        return refused;
    // Through a symbolic link the file it names is replaced and the link stays.
    std::string target = path;
    std::error_code ec;
    if (const std::filesystem::path real = std::filesystem::canonical(path, ec); !ec)
        target = real.string();

    mode_t mode = 0;
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return Fault(SourceFileFault::Folder);
        if (!S_ISREG(st.st_mode))
            return Fault(SourceFileFault::NotRegular);
        // The replacement would succeed in a writable folder; a read-only file stays read-only,
        // by its own mode too, for the superuser whom the system lets write anything.
        if ((st.st_mode & 0222) == 0)
            return Fault(SourceFileFault::ReadOnly, EACCES);
        if (::access(target.c_str(), W_OK) != 0)
            return Fault(SourceFileFault::ReadOnly, errno);
        mode = st.st_mode & 07777;
    } else if (errno == ENOTDIR) {
        return FileInPath(target);
    } else if (errno != ENOENT) {
        return Fault(CreateFaultOf(errno), errno);
    } else {
        mode = NewFileMode();
    }

    const std::size_t slash = target.rfind('/');
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string temporary = FolderOf(target) + "/." + name + ".XXXXXX";
    Fd fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.Get() < 0)
        return Fault(CreateFaultOf(errno), errno);
    int err = FillTemporary(fd, bytes, mode);
    if (err == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
        err = errno;
    if (err != 0) {
        ::unlink(temporary.c_str());
        return Fault(err == EACCES || err == EPERM || err == EROFS ? SourceFileFault::ReadOnly
                                                                   : SourceFileFault::WriteFailed,
                     err);
    }
    return {};
}

} // namespace orvanta

#include "platform/SettingsDisk.h"

#include "platform/SourceFile.h"
#include "platform/Text.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace orvanta {

namespace fs = std::filesystem;

namespace {

/// The system's error in the words of each language, from the table the source files' reasons
/// use: never in the language of the desktop's own messages.
DiskReason Reason(int error) {
    return {SystemErrorWords(error, Language::Japanese),
            SystemErrorWords(error, Language::English)};
}

DiskReason Reason(const std::error_code &ec) {
    if (ec.category() == std::system_category() || ec.category() == std::generic_category())
        return Reason(ec.value());
    return DiskReason::System(Utf8ToU16(ec.message()));
}

DiskRead Unreadable(DiskReason reason) {
    return {DiskRead::State::Unreadable, {}, std::move(reason)};
}

/// Closes a file descriptor when it goes out of scope.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() {
        if (fd_ >= 0)
            (void)::close(fd_);
    }
    FileHandle(const FileHandle &) = delete;
    FileHandle &operator=(const FileHandle &) = delete;
    /// Closes now; the error of the close, 0 when none.
    int Close() {
        const int result = ::close(std::exchange(fd_, -1));
        return result == 0 ? 0 : errno;
    }
    [[nodiscard]] int Get() const { return fd_; }

private:
    int fd_;
};

/// The file a path finally names, symbolic links followed (the last one may point nowhere yet):
/// replacing that file keeps every link on the way a link.
fs::path FinalTarget(fs::path path, std::error_code &ec) {
    constexpr int kMaxLinks = 40;
    for (int i = 0; i < kMaxLinks; ++i) {
        const fs::file_status st = fs::symlink_status(path, ec);
        if (ec || !fs::is_symlink(st)) {
            if (st.type() == fs::file_type::not_found)
                ec.clear();
            return path;
        }
        const fs::path target = fs::read_symlink(path, ec);
        if (ec)
            return path;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    ec = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return path;
}

/// The error of writing all bytes, 0 when they all went.
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

/// A new, empty temporary file beside `target`, so that the rename stays within one file system.
int CreateTemporary(const fs::path &folder, const fs::path &target, fs::path &temp) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = folder / ("." + target.filename().string() + "." + std::to_string(::getpid()) + "-" +
                         std::to_string(counter++) + ".tmp");
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

DiskRead LocalSettingsDisk::Load(const fs::path &path) {
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (st.type() == fs::file_type::not_found)
        return {};
    if (ec)
        return Unreadable(Reason(ec));
    if (fs::is_directory(st))
        return Unreadable(Reason(EISDIR));
    // A pipe or a device would block or never end.
    if (!fs::is_regular_file(st))
        return Unreadable(DiskReason::Own(disk_reason::kNotRegularFile));
    FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0)
        return Unreadable(Reason(errno));
    DiskRead read{DiskRead::State::Read, {}, {}};
    std::string chunk(1u << 16u, '\0');
    for (;;) {
        const ssize_t n = ::read(file.Get(), chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Unreadable(Reason(errno));
        if (n == 0)
            return read;
        read.bytes.append(chunk.data(), static_cast<std::size_t>(n));
        if (read.bytes.size() > kMaxBytes)
            return Unreadable(DiskReason::Own(disk_reason::kTooLarge));
    }
}

DiskReason LocalSettingsDisk::Replace(const fs::path &path, std::string_view bytes) {
    std::error_code ec;
    const fs::path target = FinalTarget(path, ec);
    if (ec)
        return Reason(ec);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    fs::create_directories(folder, ec);
    if (ec)
        return Reason(ec);
    struct stat old {};
    const bool hadFile = ::stat(target.c_str(), &old) == 0;
    // The rename would pass over a read-only file's mode; decided by the mode itself, so that it
    // holds for the superuser too.
    if (hadFile && S_ISREG(old.st_mode) && (old.st_mode & 0222) == 0)
        return DiskReason::Own(disk_reason::kReadOnly);
    fs::path temp;
    FileHandle file(CreateTemporary(folder, target, temp));
    if (file.Get() < 0)
        return Reason(errno);
    int error = WriteAll(file.Get(), bytes);
    // The old file's permissions go over; a failure there costs nothing but them.
    if (error == 0 && hadFile)
        (void)::fchmod(file.Get(), old.st_mode & 07777);
    if (error == 0 && ::fsync(file.Get()) != 0)
        error = errno;
    if (const int closed = file.Close(); error == 0)
        error = closed;
    DiskReason failure = error != 0 ? Reason(error) : DiskReason();
    if (failure.Empty()) {
        if (const std::error_code renamed = Rename(temp, target))
            failure = Reason(renamed);
    }
    if (!failure.Empty()) {
        (void)::unlink(temp.c_str());
        return failure;
    }
    // The rename itself reaches the disk with the folder's entry.
    FileHandle dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0)
        (void)::fsync(dir.Get());
    return {};
}

std::error_code LocalSettingsDisk::Rename(const fs::path &from, const fs::path &to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    return ec;
}

DiskRead MemorySettingsDisk::Load(const fs::path &path) {
    if (unreadable.contains(path))
        return Unreadable(Reason(EACCES));
    const auto it = files.find(path);
    if (it == files.end())
        return {};
    return {DiskRead::State::Read, it->second, {}};
}

DiskReason MemorySettingsDisk::Replace(const fs::path &path, std::string_view bytes) {
    ++replaceKazu;
    if (!writeFailure.empty())
        return DiskReason::System(writeFailure);
    files[path] = std::string(bytes);
    return {};
}

} // namespace orvanta

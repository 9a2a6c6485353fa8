// The command line of orvanta-batch, read by the C library's getopt_long, as the Linux tools a
// learner knows read theirs: the same "--", "--name=value", -h and order of options and FILE,
// without a reader of our own that would differ from them in some corner. Its errors are not
// printed by it (opterr 0) but said here, in the language --lang asks for.

#include "BatchApp.h"

#include "foundation/MainMemory.h"

#include <getopt.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvanta::batch {

namespace {

constexpr int kMaxDumpAddress = main_memory::kLastAddress;

// The value getopt_long gives for each long option; 'h' is -h too.
enum OptionId : int { kHelp = 'h', kLang = 256, kOffset, kRun, kMaxSteps, kRegs, kDump, kVersion };

// The options, each with its line in the help (HelpText), which a test holds to this table.
constexpr std::array<option, 9> kLongOptions{{
    {"help", no_argument, nullptr, kHelp},
    {"lang", required_argument, nullptr, kLang},
    {"offset", required_argument, nullptr, kOffset},
    {"run", no_argument, nullptr, kRun},
    {"max-steps", required_argument, nullptr, kMaxSteps},
    {"regs", no_argument, nullptr, kRegs},
    {"dump", required_argument, nullptr, kDump},
    {"version", no_argument, nullptr, kVersion},
    {nullptr, 0, nullptr, 0},
}};

// "--name" of the long option `id`.
std::string NameOf(int id) {
    for (const option &o : kLongOptions) {
        if (o.name != nullptr && o.val == id)
            return std::string("--") + o.name;
    }
    return "-" + std::string(1, static_cast<char>(id));
}

// A count in decimal digits only, however many leading zeros it has, from 0 to `max`.
bool ParseDecimal(std::string_view text, std::int64_t max, std::int64_t &value) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    // Leading zeros change no number; only its digits after them could overflow.
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    if (text.size() > 18)
        return false;
    std::int64_t v = 0;
    for (const char c : text)
        v = v * 10 + (c - '0');
    if (v > max)
        return false;
    value = v;
    return true;
}

// A number of the dump range: decimal, or hexadecimal after "#" or "0x"; false when the text
// is not wholly such a number or exceeds the memory's last address.
bool ParseAddress(std::string_view text, int &value) {
    int base = 10;
    if (text.starts_with("#")) {
        base = 16;
        text.remove_prefix(1);
    } else if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty())
        return false;
    // Leading zeros change no number; only its digits after them could overflow.
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    if (text.size() > 8)
        return false;
    long long v = 0;
    for (const char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return false;
        v = v * base + digit;
    }
    if (v > kMaxDumpAddress)
        return false;
    value = static_cast<int>(v);
    return true;
}

// The first refusal a command line earns; the later ones wait until it is mended.
class FirstRefusal {
public:
    void Note(Refusal why, std::string what = {}) {
        if (!why_) {
            why_ = why;
            what_ = std::move(what);
        }
    }
    [[nodiscard]] bool Any() const { return why_.has_value(); }
    [[nodiscard]] std::string Line(Language lang) const { return RefusalLine(*why_, what_, lang); }

private:
    std::optional<Refusal> why_;
    std::string what_;
};

// What getopt_long refused with '?': an option it does not know, a prefix of two, or a value
// given to an option that takes none. `written` is the argument that held it.
void NoteUnknown(FirstRefusal &refusal, int id, const std::string &written) {
    if (id == kHelp || id >= kLang) {
        refusal.Note(Refusal::NoValueTaken, NameOf(id));
        return;
    }
    if (id != 0) { // a short option: -x, or a letter after -h in one argument
        refusal.Note(Refusal::UnknownOption, "-" + std::string(1, static_cast<char>(id)));
        return;
    }
    const std::string name = written.substr(0, written.find('='));
    std::string candidates;
    for (const option &o : kLongOptions) {
        if (o.name != nullptr && std::string("--").append(o.name).starts_with(name))
            candidates += (candidates.empty() ? "--" : " --") + std::string(o.name);
    }
    if (candidates.find(' ') != std::string::npos)
        refusal.Note(Refusal::AmbiguousOption, name + " " + candidates);
    else
        refusal.Note(Refusal::UnknownOption, name);
}

} // namespace

bool ParseDumpRange(std::string_view text, int &from, int &to) {
    // The separator is the first "-" after the first character (no number has a sign).
    const std::size_t dash = text.find('-', 1);
    if (dash == std::string_view::npos)
        return false;
    int a = 0;
    int b = 0;
    if (!ParseAddress(text.substr(0, dash), a) || !ParseAddress(text.substr(dash + 1), b))
        return false;
    if (a > b)
        return false;
    from = a;
    to = b;
    return true;
}

bool ParseMaxSteps(std::string_view text, std::int64_t &steps) {
    constexpr std::int64_t kMaxSteps = 1'000'000'000'000'000;
    std::int64_t v = 0;
    if (!ParseDecimal(text, kMaxSteps, v) || v < 1)
        return false;
    steps = v;
    return true;
}

std::vector<std::string> OptionNames() {
    std::vector<std::string> names;
    for (const option &o : kLongOptions) {
        if (o.name == nullptr)
            continue;
        names.push_back(std::string("--") + o.name);
        if (o.val == kHelp)
            names.emplace_back("-h");
    }
    return names;
}

ParsedArgs ParseArgs(const std::vector<std::string> &args) {
    // getopt_long reorders the pointers of argv (the options first), never the texts: both are
    // copies of the arguments.
    std::vector<std::string> texts{"orvanta-batch"};
    texts.insert(texts.end(), args.begin(), args.end());
    std::vector<char *> argv;
    for (std::string &t : texts)
        argv.push_back(t.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(texts.size());

    ::optind = 0; // not 1: the C library then forgets a parse before this one
    ::opterr = 0;
    BatchOptions o;
    bool help = false;
    bool version = false;
    FirstRefusal refusal;
    // ':' first: a value missing at the end is told apart from an unknown option.
    for (int id;
         (id = ::getopt_long(argc, argv.data(), ":h", kLongOptions.data(), nullptr)) != -1;) {
        const std::string_view value = ::optarg != nullptr ? ::optarg : "";
        std::int64_t number = 0;
        switch (id) {
        case kHelp:
            help = true;
            break;
        case kVersion:
            version = true;
            break;
        case kRun:
            o.run = true;
            break;
        case kRegs:
            o.regs = true;
            break;
        case kLang:
            if (value == "ja" || value == "en")
                o.lang = value == "en" ? Language::English : Language::Japanese;
            else
                refusal.Note(Refusal::BadLang);
            break;
        case kOffset:
            if (ParseDecimal(value, 10, number) && number % 5 == 0)
                o.offset = static_cast<int>(number);
            else
                refusal.Note(Refusal::BadOffset);
            break;
        case kMaxSteps:
            if (ParseMaxSteps(value, number))
                o.maxSteps = number;
            else
                refusal.Note(Refusal::BadMaxSteps);
            break;
        case kDump:
            if (ParseDumpRange(value, o.dumpFrom, o.dumpTo))
                o.dump = true;
            else
                refusal.Note(Refusal::BadDump);
            break;
        case ':': // the option is the last argument, without its value
            refusal.Note(::optopt == kLang     ? Refusal::BadLang
                         : ::optopt == kOffset ? Refusal::BadOffset
                         : ::optopt == kDump   ? Refusal::BadDump
                                               : Refusal::BadMaxSteps);
            break;
        default:
            NoteUnknown(refusal, ::optopt, argv.at(static_cast<std::size_t>(::optind - 1)));
            break;
        }
    }
    // Whoever asks for help gets it, whatever else the line holds; the version likewise, after it.
    if (help || version)
        return {std::nullopt, {}, help, o.lang, !help};
    // The arguments left are FILE: after "--" even one that begins with "-".
    const auto files = std::span(argv).subspan(static_cast<std::size_t>(::optind),
                                               static_cast<std::size_t>(argc - ::optind));
    if (std::ranges::any_of(files, [](const char *f) { return std::string_view(f) == "-"; }))
        refusal.Note(Refusal::StdinAsFile);
    else if (files.empty())
        refusal.Note(Refusal::NoFile);
    else if (files.size() > 1)
        refusal.Note(Refusal::TwoFiles);
    else
        o.file = files.front();
    // A limit that nothing would obey must not look obeyed.
    if (o.maxSteps && !o.run)
        refusal.Note(Refusal::MaxStepsWithoutRun);
    if (refusal.Any())
        return {std::nullopt, refusal.Line(o.lang), false, o.lang, false};
    return {o, {}, false, o.lang, false};
}

} // namespace orvanta::batch

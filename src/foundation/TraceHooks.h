#pragma once
// Hooks that mark where messages are raised, for a tracing facility that is switched off.
// They have no effect a learner can see: the text-returning ones hand their output back.

#include <string>
#include <vector>

namespace orvanta {

using MsgList = std::vector<std::u16string>;

inline std::u16string TraceAtLine(std::u16string out, const std::u16string &, int) {
    return out;
}
inline void TraceText(const MsgList &, const std::u16string &) {}
inline std::u16string TraceSrcFile(std::u16string out, const MsgList &, const char *, int) {
    return out;
}
inline std::u16string TraceSrcFileTag(std::u16string out, const MsgList &, const char *, int,
                                      const std::u16string &) {
    return out;
}
inline std::u16string TraceSrcFile2(std::u16string out, const MsgList &l, const char *f, int n) {
    return TraceSrcFile(std::move(out), l, f, n);
}
inline std::u16string TraceSrcFile3(std::u16string out, const MsgList &l, const char *f, int n) {
    return TraceSrcFile(std::move(out), l, f, n);
}
inline std::u16string TraceSrcFileTag2(std::u16string out, const MsgList &l, const char *f, int n,
                                       const std::u16string &tag) {
    return TraceSrcFileTag(std::move(out), l, f, n, tag);
}
inline std::u16string TraceSrcFile4(std::u16string out, const MsgList &l, const char *f, int n) {
    return TraceSrcFile(std::move(out), l, f, n);
}

} // namespace orvanta

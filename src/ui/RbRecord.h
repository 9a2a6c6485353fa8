#pragma once
// One undo record of the time machine: what a clock of a clocked run is about to change, so
// that going back can put it back. Kept small: a full history holds up to 10,000 of them, so
// the numbers are 32-bit, the flags bytes, and the IN and OUT texts live on the heap only in
// the few records that carry one.

#include <cstdint>
#include <memory>
#include <string>

namespace orvanta {

struct RbRecord {
    static constexpr std::uint32_t kTagInLen = 0xBB010100U;
    static constexpr std::uint32_t kTagInMozi = 0xBB010200U;
    static constexpr std::uint32_t kTagOut = 0xF0000002U;
    static constexpr int kNone = -999;

    std::uint32_t tag = 0;
    std::int32_t kind = 0;
    std::int32_t word = 0;   ///< the instruction word as it was
    std::int32_t opCode = 0; ///< word AND #FF00
    std::int32_t svcNumber = 0;
    std::int32_t PR = 0;
    std::int32_t OS = 0;
    std::int32_t SP = 0;
    std::int32_t oldStackWord = 0;
    std::int32_t outsideSP = 0;
    std::int32_t AdrEf = 0;
    std::int32_t inAdr = 0;
    std::int32_t oldMryWord = 0;
    std::int32_t lenAdr = 0;
    std::int32_t inIndex = 0;
    std::int32_t r = 0;
    std::int32_t oldReg = 0;
    std::int32_t FR = 0;
    std::int32_t OF = 0;
    std::int32_t SF = 0;
    std::int32_t ZF = 0;
    std::uint8_t valid = 0;
    std::uint8_t inLenDone = 0;
    /// The IN text (length record) or the OUT text (OUT record); absent elsewhere.
    std::shared_ptr<const std::u16string> text{};

    /// "LEN" for the two IN records, else empty: it follows from the tag.
    [[nodiscard]] std::u16string LabelText() const {
        return tag == kTagInLen || tag == kTagInMozi ? std::u16string(u"LEN") : std::u16string();
    }
    [[nodiscard]] std::u16string Text() const { return text ? *text : std::u16string(); }
};

/// The −999 fill the register, compare, PR-only and before-OUT records start from.
void InitRbRecord(RbRecord &rec);

} // namespace orvanta

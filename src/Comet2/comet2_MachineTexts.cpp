/*
 * Builds the wording of the machine's warning and error boxes as UTF-16 strings, some fixed and
 * some with the caller's tag, register number or address spliced in, and leaves showing them to
 * the caller.
 */
#include "Comet2/comet2_MachineTexts.h"

#include "foundation/MainMemory.h"
#include "platform/Text.h"

namespace orvanta::machine_texts {

namespace {
// The note under both clamp boxes: the machine is a 16-bit computer.
constexpr std::u16string_view kClampNote =
    u"注意： COMET2 は１６ビットのコンピュータなので\n変更する値は -32768 から 65535 "
    u"でなければならない。\n\ncomet2::SetRegVal(int, int);\nmGetSetReg, 020840";
} // namespace

// The quoted test is nonzero once a bit above bit 2 is set: 7 passes, 8 does not.
std::u16string SetFlagsWarning() {
    return u"Warning!\n(flags & ~0x7) should have been zero.\ncomet2::SetFlags(int);  mGetSetReg, "
           u"0239821";
}

std::u16string SetOVFlagWarning() {
    return u"Warning!\n(ovflag & ~1) should have been zero.\nSetOVFlag(int); mGetSetReg, 299004";
}

// Under mask ~2 only 0 and 2 pass; 1 fails, since 1 & ~2 is 1.
std::u16string SetSFlagWarning() {
    return u"Warning!\n(sflag & ~2) should have been zero.\nSetSFlag(int); mGetSetReg, 0484984";
}

std::u16string SetZFlagWarning() {
    return u"Warning!\n(zflag & ~1) should have benn zero!\nSetZFlag(int);  mGetSetReg, 0573804";
}

// The tag is copied into a u16string first so that + can join it to the literals.
std::u16string GetOSNegative(std::u16string_view tag) {
    return u"Error: OS is negative.\n" + std::u16string(tag) + u"  GetOS(char []";
}

std::u16string SetOSNegative(std::u16string_view tag) {
    return u"Error: OS is negative.\nThe OS is corrected to be zero.\n" + std::u16string(tag) +
           u" SetOS(int)";
}

std::u16string SetRegValBadRegNr(int n) {
    return u"Error: regNr < 0 || 7 < regNr\n\nThe arg of regNr=" + IntToU16(n) +
           u"\n\ncomet2::SetRegVal(int, int);\nmGetSetReg, 043982";
}

std::u16string SetRegValTooLarge() {
    return u"入力値が 65535 を超えているので 65535 に修正した。\n\n" + std::u16string(kClampNote);
}

// The range spans signed and unsigned readings of a 16-bit word: -1 and 65535 are both #FFFF.
std::u16string SetRegValTooSmall() {
    return u"入力値が -32768 より小さいので -32768 に修正した。\n\n" + std::u16string(kClampNote);
}

std::u16string SetRegValClampCaption() {
    return u"警告";
}

std::u16string LabelCopyKazu() {
    return u"Prg. Error!\n\n(GetZenLabelKazu() < 1) || (MaxLineKazu < GetZenLabelKazu())\n\n"
           u"\nRef: DeleteHH_CM A0DAD848";
}

// DecodeAtPR compares the address as unsigned, so a negative one such as -1 is reported here too.
std::u16string DecodeBeyondMemory(int address) {
    return u"Error: MaxMemory < PrgReg\nPR=" + IntToU16(address) + u"\nMaxMemory=" +
           IntToU16(main_memory::kLastAddress) +
           u"\nIt is out of range in memory[PrgReg].\nmDecorder  6E148341";
}

} // namespace orvanta::machine_texts

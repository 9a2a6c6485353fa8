/*
 * Holds the report texts of the instruction handlers as constant data and finds the per-mnemonic
 * ones by a linear search. Two tables are keyed by mnemonic: one for a missing second operand, one
 * for the instructions that take only an address. At compile time both are compared with the
 * instruction table in both directions, so a new instruction or a stale row stops the build. The
 * other texts are line arrays paired by language and exported under the names the header declares.
 * Nothing here changes at run time, so there is no order of calls to respect.
 */
#include "CorrectScode/CorrectScode_HandlersTexts.h"

#include "foundation/MachineInstructions.h"

#include <array>

namespace orvanta::handlers {

namespace {

// ReportMissingOperand writes these lines as they stand and fills no marks, so each text carries
// its own indent and its own mnemonic. The flag adds the mnemonic to the English head: true for
// LD, false for ADDA. The row order is free, because the lookup compares mnemonics, and to_array
// takes the size from the rows.
constexpr auto kMissingOperand = std::to_array<MissingOperandText>({
    {u"LD", true, u"    The 2nd operand is expected,",
     u"    ロード LD の第２オペランドが必要です。"},
    {u"ADDA", false, u" : The 2nd operand is expected.",
     u"    算術加算 ADDA の第２オペランドの記述がない。"},
    {u"SUBA", false, u"    The 2nd operand is expected.",
     u"    算術減算 SUBA の第２オペランド         （レジスター名又はアドレス名（ラベル））が必要"},
    {u"ADDL", false, u"    The 2nd operand is expected.",
     u"    論理加算 ADDL の第２オペランドが必要です。"},
    {u"SUBL", false, u"    The 2nd operand is expected.",
     u"    論理減算 SUBL の第２オペランド（レジスター名又はアドレス名（ラベル））が必要。"},
    {u"AND", true, u"    The 2nd operand is expected.",
     u"    論理積 AND の第２オペランドの記述が必要です。"},
    {u"OR", true, u"    The 2nd operand is expected.",
     u"    論理和 OR の第２オペランドが必要です。"},
    {u"XOR", true, u"    The 2nd operand is expected.",
     u"    排他的論理和 XOR は第２オペランドを必要とする。"},
    {u"CPA", true, u"    The 2nd operand is expected.",
     u"    算術比較 CPA の第２オペランドが必要です。"},
    {u"CPL", true, u"    The 2nd operand is expected.",
     u"    論理比較 CPL の第２オペランドが必要です。"},
    {u"ST", false, u"    The 2nd operand is expected.",
     u"    ストア ST 先（第２オペランド）の記述が必要。"},
    {u"LAD", false, u"    The 2nd operand is expected.",
     u"    LAD の第２オペランドの記述が必要です。"},
    {u"SLA", false, u"    The 2nd operand is expected.",
     u"    算術左シフト SLA する第２オペランド（ビット数を示す）の記述が必要です。"},
    {u"SRA", false, u"    The 2nd operand is expected.",
     u"    算術右シフト SRA するビット数を示すオペランドの記述が必要"},
    {u"SLL", false, u"    The 2nd operand is expected.",
     u"    論理左シフト SLL する第２オペランド（ビット数を示す）の記述が必要です。"},
    {u"SRL", false, u"    The 2nd operand is expected.",
     u"    論理右シフト SRL する第２オペランド（ビット数を示す）の記述が必要です。"},
});

// Shared by the six rows below that need no wording of their own; an edit here changes the report
// of all six.
constexpr std::u16string_view kInternalBang = u"    some error about word_kazu[i]; !";

// The second column is the Japanese name of the instruction and the third a complete line, blanks
// included, so both are stored exactly as they are to appear.
constexpr auto kAdrMembers = std::to_array<AdrMemberText>({
    {u"JMI", u"負分岐命令", u"    some error about word_kazu[i]; 963F9CDA"},
    {u"JNZ", u"非零分岐命令", kInternalBang},
    {u"JZE", u"零分岐命令", u"some error about word_kazu[i]; in jze1(i)."},
    {u"JUMP", u"無条件分岐命令", u"    some error about word_kazu[i]; jump1(i), mJUMP2."},
    {u"JPL", u"正分岐命令", kInternalBang},
    {u"JOV", u"オーバーフロー分岐命令", kInternalBang},
    {u"PUSH", u"プッシュ命令", kInternalBang},
    {u"CALL", u"コール命令", kInternalBang},
    {u"SVC", u"スーパーバイザコール命令", kInternalBang},
});

// A template because the two tables have different row types; it needs only a mnemonic member. It
// is constexpr so that the static_assert below can call it.
template <typename Rows> constexpr bool HasText(const Rows &rows, std::u16string_view m) {
    for (const auto &row : rows) {
        if (row.mnemonic == m)
            return true;
    }
    return false;
}

/// Whether an instruction the assembler takes has the mnemonic and names those fields: a text row
/// for another instruction, or for one whose form has no such error path, is dead data.
constexpr bool NamesAnInstructionWith(std::u16string_view mnemonic, instr::CheckedFields fields) {
    for (const instr::Instruction &i : instr::kTable) {
        // All three tests must hold for the same entry: a mnemonic found with other checked fields
        // does not justify the row.
        if (i.assembled && i.mnemonic == mnemonic && i.checked == fields)
            return true;
    }
    return false;
}

/// The handlers' error paths find their texts by mnemonic: every instruction the assembler takes
/// that names GR r and GR x reports a missing second operand, every one that names only GR x a
/// missing address; and each row names such an instruction of the table.
constexpr bool EveryInstructionHasItsTexts() {
    // First direction, from the instructions to the texts: an entry that is assembled and lacks
    // its row makes the result false.
    for (const instr::Instruction &i : instr::kTable) {
        if (!i.assembled)
            continue;
        // For example, an assembled entry with RAndX whose mnemonic is not among the 16 rows of
        // kMissingOperand ends the check here.
        if (i.checked == instr::CheckedFields::RAndX && !HasText(kMissingOperand, i.mnemonic))
            return false;
        if (i.checked == instr::CheckedFields::X && !HasText(kAdrMembers, i.mnemonic))
            return false;
    }
    // Second direction, from the texts to the instructions: a misspelt mnemonic, or a row put into
    // the wrong table, is caught here. Two rows with the same mnemonic would pass, and the lookup
    // would then return the first.
    for (const MissingOperandText &t : kMissingOperand) {
        if (!NamesAnInstructionWith(t.mnemonic, instr::CheckedFields::RAndX))
            return false;
    }
    for (const AdrMemberText &t : kAdrMembers) {
        if (!NamesAnInstructionWith(t.mnemonic, instr::CheckedFields::X))
            return false;
    }
    return true;
}
// Without this check a forgotten row would show only at run time, when FindMissingOperandText
// returns nullptr and ReportMissingOperand raises an internal error instead of the message.
static_assert(EveryInstructionHasItsTexts(),
              "an instruction of foundation/MachineInstructions.h without its handler texts");

constexpr std::u16string_view kNoSuchJa[] = {
    u"{o} に該当する命令は CASL2 には存在しない。",
    u"正しい命令語の記述が必要。 (AA6860E4)",
};
constexpr std::u16string_view kNoSuchEn[] = {
    u"There does not exist any instruction of {o} in CASL2.",
    u"An exact instruction is expected. (5220FAF2)",
};

// The two languages need not have the same number of lines: three here, four in the English set.
constexpr std::u16string_view kExitJa[] = {
    u"{o} は平成１２年６月以前の CASL には使われていた。",
    u"新しい CASL2 には EXIT は無いので RET を用いる。",
    u"古い EXIT と 新しい RET では機能が異なるので注意が必要。",
};
constexpr std::u16string_view kExitEn[] = {
    u"{o} is an obsolete opcode.",
    u"{o} は平成１２年６月以前の CASL には使われていた。",
    u"A new opcode is RET in place of EXIT.",
    u"Note: There are some differences between an old EXIT and a new RET in function.",
};

constexpr std::u16string_view kLabelOnlyJa[] = {
    u"ラベルはあるが命令語の記述がない。",
    u"ラベルと共に命令語の記述が必要！ ",
};
constexpr std::u16string_view kLabelOnlyEn[] = {
    u"An opcode is expected at the right side of the label.",
};

constexpr std::u16string_view kNoOperandJa[] = {
    u"オペランドをとらない命令（NOP, RPUSH, RPOP, RET, END）の右の",
    u"コメントの前には　必ず ひとつ以上の空白とセミコロン； が必要。",
    u"CASL2 の仕様２．１の（４）表の３行目",
};
// Only the English set uses the {s} mark; the Japanese lines are fixed text.
constexpr std::u16string_view kNoOperandEn[] = {
    u"{s} : Is this a comment?",
    u"(NOP, RPUSH, RPOP, RET, END): Each of these instructions needs no operand.",
    u"When you write a comment, more than one space and a semicolon are expected",
    u"between the instruction code and the comment.",
    u"(Spec. of CASL2: 2.1 (4) Table column 3)",
};

constexpr std::u16string_view kEndLabelJa[] = {
    u"END アセンブラ命令の左にラベルがある。",
    u"END アセンブラ命令はその左にラベルをとらない。",
    u"CASL2 の仕様：　2.2 命令の種類",
};
constexpr std::u16string_view kEndLabelEn[] = {
    u"A label is found at the left side of the END assembler instruction. ",
    u"A label is not needed at the left side of END instruction. ",
    u"Spec. of CASL2:　2.2 Instruction Types",
};

// The fourth line is written as two adjacent literals that the compiler joins, so this array has
// seven lines. A comma between the two would split the sentence into separate lines.
constexpr std::u16string_view kSvcJa[] = {
    u"COMET2 の仕様（試験センター）に SVC 命令の具体的な記述がなく動作は定まっていません。",
    u"マクロ命令 IN, OUT の中でそれぞれ SVC #BB01, SVC #0002 を使います。",
    u"（CASL2 の仕様にある例を参考にして採用した Orvanta の仕様）",
    u"SVC #BB01 と SVC #0002 以外の SVC 命令はすべて NOP 命令と同じ動作をします。（Orvanta "
    u"の仕様）",
    u"警告：単独で SVC #BB01 と記述すると、COMET2 は暴走の可能性が高くなります。 COMET2 が",
    u"自分で自分の機械語命令を書き換える可能性があるからです。  この場合でも、",
    u"Orvanta の仕様に問題はありません。",
};
constexpr std::u16string_view kSvcEn[] = {
    u"Warning: Don't write SVC instruction in the source code,",
    u"or the comet 2 may run out of control.",
    u"There is not any exact definition about SVC instruction in CASL2 specifications.",
    u"Macro IN instruction is expanded to a group of machine instructions",
    u"defined by Specifications of Orvanta.",
    u"Macro OUT instruction is expanded to a group of machine instructions",
    u"defined by Specifications of Orvanta.",
    u"All of the SVC op code except for both \"SVC #BB01\" and \"SVC #0002\"",
    u"works as NOP opcode does. (Spec. of Orvanta)",
};

constexpr std::u16string_view kCommaMissingJa[] = {
    u"マクロ命令の１番目のオペランドの右にコンマが必要です。",
};
constexpr std::u16string_view kCommaMissingEn[] = {
    u"A comma is expected at the right side of the 1st operand.",
};
constexpr std::u16string_view kCommaNeedlessJa[] = {
    u"二つ目のオペランドの右のコンマは不要。空白が適当。 ",
};
constexpr std::u16string_view kCommaNeedlessEn[] = {
    u"A comma at the right of the 2nd operand is of no use.",
    u"It should be deleted.",
};

} // namespace

// A const at namespace scope is normally local to its source file. These names can be linked from
// other files because the header included above declares them extern first.
const JaEnLines kNoSuchInstrLines{kNoSuchJa, kNoSuchEn};
const JaEnLines kExitLines{kExitJa, kExitEn};
const JaEnLines kLabelOnlyLines{kLabelOnlyJa, kLabelOnlyEn};
const JaEnLines kNoOperandLines{kNoOperandJa, kNoOperandEn};
// A single text per language and not a list of lines, since it is placed on the head line.
const JaEn kStartNoLabel{u" START アセンブラ命令の左にラベルが必要である。",
                         u"A label is needed at the left side of the START assembler "
                         u"instruction. "};
const JaEnLines kEndLabelLines{kEndLabelJa, kEndLabelEn};

const std::u16string_view kJumpInternalHead = u"2 != word_kazu[i]";
const std::u16string_view kSvcRecommendation =
    u"特別な意図がある場合を除きソースコードに直接 SVC 命令を記述しないでください。（推奨）";
const JaEnLines kSvcWarningLines{kSvcJa, kSvcEn};

// macro1 reports this one as an error and the next one as a warning: a missing comma after operand
// 1 is an error, a surplus comma after operand 2 is removed and the line goes on.
const JaEnLines kMacroCommaMissingLines{kCommaMissingJa, kCommaMissingEn};
const JaEnLines kMacroCommaNeedlessLines{kCommaNeedlessJa, kCommaNeedlessEn};

// The comparison is exact, so the mnemonic must come without blanks. The pointer leads into the
// constant table, so it stays valid for the whole run and the caller must not free it.
const MissingOperandText *FindMissingOperandText(std::u16string_view m) {
    for (const MissingOperandText &t : kMissingOperand) {
        if (t.mnemonic == m)
            return &t;
    }
    return nullptr;
}

// Works like the lookup above on the other table: "JUMP" finds its row, while "LD" gives nullptr
// because its texts are in kMissingOperand.
const AdrMemberText *FindAdrMemberText(std::u16string_view m) {
    for (const AdrMemberText &t : kAdrMembers) {
        if (t.mnemonic == m)
            return &t;
    }
    return nullptr;
}

} // namespace orvanta::handlers

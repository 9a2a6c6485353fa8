#pragma once
// Messages of the address-constant checks, the operand pass, the IN/OUT and START operand
// checks as {ja, en} data for operand::Write. Marks: {t} the operand, {q} the quoted operand,
// {c} one character, {m} the label limit, {l} a length, {d} a digit count, {o} the op code,
// {i} and {p} program numbers from 1, {n} a program number from 0, {a} and {b} program names.

#include "CorrectScode/CorrectScode_OperandsTexts.h"

namespace orvanta::adrconst {

using operand::Msg;

/// The messages of one grammar walk over an address constant; the general check and the CALL
/// check word a few of them differently.
struct WalkTexts {
    const Msg &a1, &a2, &a3, &a5, &b1, &b2None, &b2Long, &b3, &c1, &c2, &d1, &d2, &f;
};
extern const WalkTexts kGeneTexts;
extern const WalkTexts kCallTexts;

/// A label or program name matched nothing (general check), and its CALL counterpart.
extern const Msg kA4, kU;
/// Not a label of the own program; the LAD check after loading.
extern const Msg kInPrgA, kLadG;
/// The lines naming the program that holds the label; no head line of their own.
extern const JaEnLines kOutPrgB;
/// An op code that fits no rule of the operand pass.
extern const Msg kOpCodeError;

// IN and OUT operands.
extern const Msg kI1, kI2, kI3, kI4, kI5;
extern const Msg kO1Reg, kO1Label, kO1Other, kO1Empty;
extern const Msg kO2Reg, kO2Label, kO2Other, kO2Empty;
/// The explanation of an op code InOut1 does not expand; its head is always Japanese.
extern const JaEnLines kInOutElse;

// The START operand.
extern const Msg kS1, kS4, kS5, kS6, kS7;
extern const JaEnLines kS2, kS3;

} // namespace orvanta::adrconst

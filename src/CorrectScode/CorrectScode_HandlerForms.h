#pragma once
// The forms a handler of a register instruction is written with, for a new instruction's
// handler: the r,adr[,x] and r1,r2 pair, the r,adr[,x] form alone and the r1,r2 form alone
// (the first two stay beside their handlers in CorrectScode_HandlersReg.cpp).

namespace orvanta {

class CorrectScode;

namespace handlers {

/// Line n as the r1,r2 instruction of op code regOp, which has no address form: its word and
/// count, or, when operand 2 is not a register, one word of the op code and the mnemonic's
/// missing-operand report. 0 when the line is well formed, else 1 (or the operand check's own
/// positive answer).
int RegFormOnly(CorrectScode &cs, int n, int regOp);

} // namespace handlers

} // namespace orvanta

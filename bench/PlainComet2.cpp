/*
 * Executes 16-bit COMET II words in a fetch, decode and execute loop until a RET with no open CALL
 * or a word or check that stops it. One template body serves both public entries, and its
 * compile-time flag decides whether the limit checks and address counts take part. The loop works
 * on local copies of the registers, flags and step count and writes them back at its single exit,
 * while memory, counts and depth change in the object as it goes.
 */
#include "PlainComet2.h"

namespace orvanta::bench {

namespace {

// Reads a word as two's complement, so 0xFFFF gives -1 and 0x8000 gives -32768.
std::int32_t S16(std::uint16_t w) {
    return static_cast<std::int16_t>(w);
}

// Serves two different tests: PR may equal 6800, which is why counts has 6801 entries, but a store
// to 6800 already stops.
constexpr int kLastAddress = 6800;
constexpr int kReadLimit = 6796;
constexpr int kStackLow = 65035;
constexpr int kStackHigh = 65535;
// Tested after a push, unlike the two bounds above. From the initial SP of 65535 with nothing
// popped, the 450th push reaches 65085 and stops.
constexpr int kStackStop = 65085;

} // namespace

// Neither entry resets anything: registers, flags, depth and steps carry over from the previous
// call, so a repeatable measurement has to set them first.
PlainComet2::End PlainComet2::Run() {
    return RunLoop<true>();
}

PlainComet2::End PlainComet2::RunBare() {
    return RunLoop<false>();
}

template <bool kChecked> PlainComet2::End PlainComet2::RunLoop() {
    // The machine's state in locals, so the compiler may keep it in registers.
    int p = pr;
    int s = sp;
    bool o = of;
    bool n = sf;
    bool z = zf;
    std::int64_t count = steps;
    std::array<std::uint16_t, 8> g = gr;
    std::uint16_t *const mem = memory.data();
    const auto at = [mem](int address) -> std::uint16_t & {
        // The cast wraps every address to 16 bits, so the word after 65535 is word 0 and the index
        // stays inside memory.
        return mem[static_cast<std::uint16_t>(address)];
    };
    End end = End::Ret;

    // Flags of a 16-bit result: SF its bit 15, ZF whether it is 0.
    const auto setSZ = [&](std::uint16_t w) {
        n = (w & 0x8000) != 0;
        z = w == 0;
    };
    // The effective address of a two-word instruction: its second word plus GR[x] (x not 0).
    const auto ea = [&](unsigned x) -> int {
        // Uses the current p, so an instruction must call this before it advances p.
        const std::uint16_t adr = at(p + 1);
        // The sum wraps at 16 bits, which lets an index act as a negative offset: 10 + 0xFFFF
        // gives 9.
        return static_cast<std::uint16_t>(x != 0 ? adr + g[x] : adr);
    };
    // The four arithmetic instructions and the compares: the exact result decides OF (never set
    // by a compare), the 16-bit result or the sign of the difference SF and ZF.
    const auto adda = [&](std::uint16_t &reg, std::uint16_t v) {
        const std::int32_t e = S16(reg) + S16(v);
        // Judged on the 32-bit sum before it is cut: 32767 + 1 is 32768, so OF is set and the
        // register becomes 0x8000 with SF set.
        o = e < -32768 || e > 32767;
        reg = static_cast<std::uint16_t>(e);
        setSZ(reg);
    };
    const auto suba = [&](std::uint16_t &reg, std::uint16_t v) {
        const std::int32_t e = S16(reg) - S16(v);
        o = e < -32768 || e > 32767;
        reg = static_cast<std::uint16_t>(e);
        setSZ(reg);
    };
    const auto addl = [&](std::uint16_t &reg, std::uint16_t v) {
        const std::uint32_t e = std::uint32_t{reg} + v;
        o = e > 0xFFFF;
        reg = static_cast<std::uint16_t>(e);
        setSZ(reg);
    };
    const auto subl = [&](std::uint16_t &reg, std::uint16_t v) {
        // Must precede the subtraction, which overwrites reg. For 3 - 5 the borrow sets OF and the
        // register becomes 0xFFFE.
        o = v > reg;
        reg = static_cast<std::uint16_t>(reg - v);
        setSZ(reg);
    };
    const auto compare = [&](std::int32_t difference) {
        o = false;
        // Takes the sign of the full difference, not bit 15 of a 16-bit result: CPA of 0x8000 with
        // 1 gives -32769 and SF set, where the cut result 0x7FFF would look positive.
        n = difference < 0;
        z = difference == 0;
    };
    const auto logic = [&](std::uint16_t &reg) {
        o = false;
        setSZ(reg);
    };
    // The memory operand of a two-word instruction; false at the read limit (Run only).
    const auto load = [&](unsigned x, std::uint16_t &v) {
        const int e = ea(x);
        // On refusal v is untouched, and the callers leave before changing a register, a flag or
        // p.
        if (kChecked && e >= kReadLimit)
            return false;
        v = at(e);
        return true;
    };

    for (;;) {
        // Counted before any test, so an instruction that stops the run is included.
        ++count;
        // The unsigned cast makes a negative p fail this test too, which keeps the index into
        // counts in range.
        if (kChecked && static_cast<unsigned>(p) > kLastAddress)
            goto stop;
        {
            const std::uint16_t w = at(p);
            // Bits 7 and 3 are the top bits of the two 4-bit register fields, so either one set
            // means a number above 7. The test covers every word, whatever its op code.
            if (kChecked && (w & 0x88) != 0)
                goto stop;
            if (kChecked)
                ++counts[static_cast<std::size_t>(p)];
            const unsigned x = w & 0xF;
            std::uint16_t &gr1 = g[(w >> 4) & 7];
            // A copy, while gr1 refers to the register itself. For 0x2412 the op code is 0x24, gr1
            // is GR1 and gr2 is GR2. As gr2 a field of 0 means GR0, but as x it means no index.
            const std::uint16_t gr2 = g[x & 7];
            std::uint16_t v = 0;
            int e = 0;
            switch (w >> 8) {
            case 0x00: // NOP
                p += 1;
                break;
            case 0x10: // LD r,adr,x
                if (!load(x, v))
                    goto stop;
                gr1 = v;
                logic(gr1);
                p += 2;
                break;
            case 0x11: // ST r,adr,x
                e = ea(x);
                // Stores reach 6799 although loads stop at 6796.
                if (kChecked && e >= kLastAddress)
                    goto stop;
                // Each fetch reads memory afresh, so a program that overwrites its own words runs
                // the new ones.
                at(e) = gr1;
                p += 2;
                break;
            case 0x12: // LAD r,adr,x
                // Loads the address itself without touching memory, so no read limit applies and
                // the flags stay as they were.
                gr1 = static_cast<std::uint16_t>(ea(x));
                p += 2;
                break;
            case 0x14: // LD r1,r2
                gr1 = gr2;
                logic(gr1);
                p += 1;
                break;
            case 0x20: // ADDA r,adr,x
                if (!load(x, v))
                    goto stop;
                adda(gr1, v);
                p += 2;
                break;
            case 0x21: // SUBA r,adr,x
                if (!load(x, v))
                    goto stop;
                suba(gr1, v);
                p += 2;
                break;
            case 0x22: // ADDL r,adr,x
                if (!load(x, v))
                    goto stop;
                addl(gr1, v);
                p += 2;
                break;
            case 0x23: // SUBL r,adr,x
                if (!load(x, v))
                    goto stop;
                subl(gr1, v);
                p += 2;
                break;
            case 0x24: // ADDA r1,r2
                adda(gr1, gr2);
                p += 1;
                break;
            case 0x25: // SUBA r1,r2
                suba(gr1, gr2);
                p += 1;
                break;
            case 0x26: // ADDL r1,r2
                addl(gr1, gr2);
                p += 1;
                break;
            case 0x27: // SUBL r1,r2
                subl(gr1, gr2);
                p += 1;
                break;
            case 0x30: // AND r,adr,x
                if (!load(x, v))
                    goto stop;
                gr1 &= v;
                logic(gr1);
                p += 2;
                break;
            case 0x31: // OR r,adr,x
                if (!load(x, v))
                    goto stop;
                gr1 |= v;
                logic(gr1);
                p += 2;
                break;
            case 0x32: // XOR r,adr,x
                if (!load(x, v))
                    goto stop;
                gr1 ^= v;
                logic(gr1);
                p += 2;
                break;
            case 0x34: // AND r1,r2
                gr1 &= gr2;
                logic(gr1);
                p += 1;
                break;
            case 0x35: // OR r1,r2
                gr1 |= gr2;
                logic(gr1);
                p += 1;
                break;
            case 0x36: // XOR r1,r2
                gr1 ^= gr2;
                logic(gr1);
                p += 1;
                break;
            case 0x40: // CPA r,adr,x
                if (!load(x, v))
                    goto stop;
                compare(S16(gr1) - S16(v));
                p += 2;
                break;
            case 0x41: // CPL r,adr,x
                if (!load(x, v))
                    goto stop;
                compare(std::int32_t{gr1} - std::int32_t{v});
                p += 2;
                break;
            case 0x44: // CPA r1,r2
                compare(S16(gr1) - S16(gr2));
                p += 1;
                break;
            case 0x45: // CPL r1,r2
                compare(std::int32_t{gr1} - std::int32_t{gr2});
                p += 1;
                break;
            case 0x50: { // SLA r,adr,x: bit 15 stays, OF takes the last bit shifted out of 14..0
                // Capping at 16 keeps the shifts below defined for any effective address.
                const int k = ea(x) >= 16 ? 16 : ea(x);
                const unsigned old = gr1;
                // A shift of 1 tests bit 14: 0x4001 sets OF and becomes 0x0002. At 16 OF is clear
                // and only bit 15 survives.
                o = k >= 1 && k <= 15 && ((old >> (15 - k)) & 1) != 0;
                gr1 = static_cast<std::uint16_t>((old & 0x8000) | ((old << k) & 0x7FFF));
                setSZ(gr1);
                p += 2;
                break;
            }
            case 0x51: { // SRA r,adr,x: copies of bit 15 enter
                const int k = ea(x) >= 16 ? 16 : ea(x);
                const std::int32_t old = S16(gr1);
                // The sign-extended value makes a count of 16 valid: OF then takes bit 15 and the
                // result is 0 or 0xFFFF. For 0xFFFD shifted by 1, OF is set and the result is
                // 0xFFFE.
                o = k >= 1 && ((old >> (k - 1)) & 1) != 0;
                gr1 = static_cast<std::uint16_t>(old >> k);
                setSZ(gr1);
                p += 2;
                break;
            }
            case 0x52: { // SLL r,adr,x
                const int k = ea(x);
                const std::uint32_t old = gr1;
                o = k >= 1 && k <= 16 && ((old >> (16 - k)) & 1) != 0;
                // Counts of 16 and more are handled apart because k can be up to 65535, and
                // shifting a 32-bit value by 32 or more is undefined. At exactly 16 OF still takes
                // bit 0; beyond that it is clear.
                gr1 = static_cast<std::uint16_t>(k >= 16 ? 0 : old << k);
                setSZ(gr1);
                p += 2;
                break;
            }
            case 0x53: { // SRL r,adr,x
                const int k = ea(x);
                const std::uint32_t old = gr1;
                // The last bit out is bit k - 1: 0x8001 shifted by 1 sets OF and leaves 0x4000.
                o = k >= 1 && k <= 16 && ((old >> (k - 1)) & 1) != 0;
                gr1 = static_cast<std::uint16_t>(k >= 16 ? 0 : old >> k);
                setSZ(gr1);
                p += 2;
                break;
            }
            case 0x61: // JMI
                // A jump target is not checked here; in Run one beyond 6800 stops at the top of
                // the next round, which adds a step.
                p = n ? ea(x) : p + 2;
                break;
            case 0x62: // JNZ
                p = !z ? ea(x) : p + 2;
                break;
            case 0x63: // JZE
                p = z ? ea(x) : p + 2;
                break;
            case 0x64: // JUMP
                p = ea(x);
                break;
            case 0x65: // JPL
                p = !n && !z ? ea(x) : p + 2;
                break;
            case 0x66: // JOV
                p = o ? ea(x) : p + 2;
                break;
            case 0x70: // PUSH adr,x
                if (kChecked && (s - 1 < kStackLow || s - 1 > kStackHigh))
                    goto stop;
                s -= 1;
                // Pushes the effective address, not the word stored there, so PUSH 0,GR1 saves
                // GR1.
                at(s) = static_cast<std::uint16_t>(ea(x));
                p += 2;
                // By now the word is written and p has moved on, so this stop leaves PR past the
                // PUSH.
                if (kChecked && s <= kStackStop)
                    goto stop;
                break;
            case 0x71: // POP r
                if (kChecked && (s < kStackLow || s > kStackHigh))
                    goto stop;
                gr1 = at(s);
                s += 1;
                p += 1;
                break;
            case 0x80: { // CALL adr,x
                if (kChecked && (s - 1 < kStackLow || s - 1 > kStackHigh))
                    goto stop;
                // Taken before the push, which in RunBare could overwrite the operand word if the
                // stack ran into the program.
                const int target = ea(x);
                s -= 1;
                // CALL takes two words, so one at 10 pushes 12 as the return address.
                at(s) = static_cast<std::uint16_t>(p + 2);
                p = target;
                depth += 1;
                if (kChecked && s <= kStackStop)
                    goto stop;
                break;
            }
            case 0x81: // RET
                // Tested before the stack is read: the final RET pops nothing and leaves PR on
                // itself.
                if (depth == 0)
                    goto done;
                if (kChecked && (s < kStackLow || s > kStackHigh))
                    goto stop;
                depth -= 1;
                // Takes whatever word is on top, so a subroutine must pop all it pushed before its
                // RET.
                p = at(s);
                s += 1;
                break;
            default:
                goto stop;
            }
        }
    }
stop:
    // Falls through to the write-back, so both endings save the same state; only the result
    // differs.
    end = End::Stop;
done:
    pr = p;
    sp = s;
    of = o;
    sf = n;
    zf = z;
    steps = count;
    gr = g;
    return end;
}

} // namespace orvanta::bench

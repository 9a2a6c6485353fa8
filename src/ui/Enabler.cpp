/*
 * Turns the one-letter situation of a run into on/off states of the controls. The letters F, R, i,
 * x and j first set every control and then the exceptions, so their result does not depend on
 * earlier letters. The letters t and a change only the controls they name; the others keep what
 * the previous letters left.
 */
#include "ui/Enabler.h"

#include "platform/MessageBox.h"

namespace orvanta {

void TEnabler::Apply(char letter, const std::u16string &caller) {
    using C = RunControl;
    switch (letter) {
    case 'F':
    case 'R':
        // A fast run: only the effective-address window and the stop button stay usable.
        SetAll(false);
        Set(C::EffAdr, true);
        Set(C::Hault, letter == 'F');
        break;
    case 'i':
    case 'x':
        SetAll(true);
        Set(C::OneStep, false);
        Set(C::Again, false);
        Set(C::Kill, false);
        Set(C::Hault, false);
        break;
    case 'j':
        SetAll(false);
        for (const C c : {C::EffAdr, C::OneStep, C::Kill, C::TimeMachine, C::RollBack})
            Set(c, true);
        break;
    case 't':
        for (const C c : {C::OneStep, C::EffAdr, C::Again, C::RewriteMry, C::RewriteReg,
                          C::TimeMachine, C::RollBack})
            Set(c, true);
        break;
    case 'a':
        for (const C c : {C::EffAdr, C::TimeMachine, C::RollBack})
            Set(c, true);
        for (const C c : {C::Again, C::RewriteMry, C::RewriteReg})
            Set(c, false);
        break;
    default:
        // Leaves before the letter is stored, so Letter() still gives the last known situation.
        ReportInternalError(u"Error of else!\n" + caller);
        return;
    }
    letter_ = letter;
}

} // namespace orvanta

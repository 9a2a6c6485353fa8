#pragma once
// The small value types of a form and its controls: how a form ended its modal showing, what a
// close does, its border, layer and place rules, a label's alignment, the colour "none".

namespace orvanta {

/// How a modal showing ended; the numbers are those the forms' handlers write (1 OK, 2 Cancel).
enum class TModalResult {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrClose = 8,
};

/// What the platform does with a window once its close is accepted.
enum class TCloseAction { caNone, caHide, caFree, caMinimize };

/// The frame of a form: a fixed dialog, a sizeable window, a fixed or sizeable tool window with
/// a small title, or no frame at all.
enum class TBorderStyle { bsDialog, bsSingle, bsSizeable, bsToolWindow, bsSizeToolWin, bsNone };

/// Whether a form stays above the other windows.
enum class TFormStyle { fsNormal, fsStayOnTop };

/// Where a form is put when it is shown: at its Left and Top, centred on the main window, or
/// centred on the screen.
enum class TPosition { poDesigned, poMainFormCenter, poScreenCenter };

/// A text's place within its control.
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

/// The mouse pointer over a control: the platform's arrow, or the hand of a link.
enum class TCursor { crDefault, crHandPoint };

/// A colour value meaning "none": the control takes its parent's background.
inline constexpr int kClNone = 0x1FFFFFFF;

/// The named colours the forms' designs use (BGR: red in the lowest byte).
inline constexpr int kClBlack = 0x000000;
inline constexpr int kClRed = 0x0000FF;
inline constexpr int kClGreen = 0x008000;
inline constexpr int kClBlue = 0xFF0000;
inline constexpr int kClTeal = 0x808000;
inline constexpr int kClSkyBlue = 0xF0CAA6;
inline constexpr int kClMoneyGreen = 0xC0DCC0;

} // namespace orvanta

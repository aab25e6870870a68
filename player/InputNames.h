#pragma once
#include <array>
#include <string_view>

// The named buttons and axes the game reads from the platform's input. The bindings file
// (assets/input/bindings.json) binds keys, mouse and on-screen controls to these names.
namespace bl::InputNames {

// On-screen buttons (each with keyboard or mouse equivalents).
inline constexpr std::string_view hand = "hand";     // act on what the view points at (E)
inline constexpr std::string_view put = "put";       // hold to place the carried item, release to set it down
inline constexpr std::string_view throwItem = "throw";
inline constexpr std::string_view drop = "drop";     // put the held tool back
inline constexpr std::string_view hit = "hit";       // swing the bat
inline constexpr std::string_view buy = "buy";
inline constexpr std::string_view eat = "eat";
inline constexpr std::string_view rotate = "r";      // turn the item being placed one way
inline constexpr std::string_view rotateBack = "q";  // and the other
inline constexpr std::string_view sell = "sell";     // the sell gun's beam
inline constexpr std::string_view startpc = "startpc";
inline constexpr std::string_view exit = "exit";     // leave the computer
inline constexpr std::string_view focus = "focus";   // zoom onto the computer's screen
inline constexpr std::string_view standup = "standup";
inline constexpr std::string_view esc = "esc";       // pause

// Keyboard and mouse only.
inline constexpr std::string_view jump = "jump";     // space
inline constexpr std::string_view crouch = "crouch"; // left control
inline constexpr std::string_view pointer = "pointer"; // the primary pointer (left mouse button or a touch)
inline constexpr std::string_view hud = "tab";       // fold the heads-up panel
inline constexpr std::string_view hotkeyH = "h";
inline constexpr std::string_view posterZ = "z";

// Developer keys: the camera changer and the free-fly camera.
inline constexpr std::string_view keypad1 = "keypad1";
inline constexpr std::string_view keypad2 = "keypad2";
inline constexpr std::string_view keypad3 = "keypad3";
inline constexpr std::string_view keypad4 = "keypad4";
inline constexpr std::string_view keypad5 = "keypad5";
inline constexpr std::string_view keypad6 = "keypad6";
inline constexpr std::string_view keypad8 = "keypad8";
inline constexpr std::string_view keyA = "a";
inline constexpr std::string_view keyD = "d";
inline constexpr std::string_view keyW = "w";
inline constexpr std::string_view keyS = "s";
inline constexpr std::string_view keyE = "e";
inline constexpr std::string_view keyF = "f";
inline constexpr std::string_view keyQ = rotateBack; // the Q key is the "q" button
inline constexpr std::string_view keyR = rotate;     // the R key is the "r" button
inline constexpr std::string_view arrowLeft = "left";
inline constexpr std::string_view arrowRight = "right";
inline constexpr std::string_view arrowUp = "up";
inline constexpr std::string_view arrowDown = "down";
inline constexpr std::string_view pageUp = "pageup";
inline constexpr std::string_view pageDown = "pagedown";
inline constexpr std::string_view leftShift = "leftshift";
inline constexpr std::string_view rightShift = "rightshift";
inline constexpr std::string_view rightMouse = "rightmouse";

// Axes.
inline constexpr std::string_view horizontal = "Horizontal"; // joystick or A/D: sideways, -1..1
inline constexpr std::string_view vertical = "Vertical";     // joystick or S/W: forwards, -1..1
inline constexpr std::string_view lookX = "MX";              // the look area or the mouse
inline constexpr std::string_view lookY = "MY";
inline constexpr std::string_view mouseX = "Mouse X";        // raw mouse motion
inline constexpr std::string_view mouseY = "Mouse Y";
inline constexpr std::string_view mouseWheel = "Mouse ScrollWheel";

// Every button the game reads, and those that also exist as on-screen buttons.
inline constexpr std::array buttons{hand,    put,     throwItem, drop,     hit,      buy,       eat,       rotate,
                                    rotateBack, sell, startpc,   exit,     focus,    standup,   esc,       jump,
                                    crouch,  pointer, hud,       hotkeyH,  posterZ,  keypad1,   keypad2,   keypad3,
                                    keypad4, keypad5, keypad6,   keypad8,  keyA,     keyD,      keyW,      keyS,
                                    keyE,    keyF,    arrowLeft, arrowRight, arrowUp, arrowDown, pageUp,   pageDown,
                                    leftShift, rightShift, rightMouse};
inline constexpr std::array touchButtons{hand, put, throwItem, drop, hit, buy, eat, rotate, rotateBack, sell,
                                         startpc, exit, focus, standup, esc};
// Every axis the game reads, and those the on-screen controls drive.
inline constexpr std::array axes{horizontal, vertical, lookX, lookY, mouseX, mouseY, mouseWheel};
inline constexpr std::array touchAxes{horizontal, vertical, lookX, lookY};

} // namespace bl::InputNames

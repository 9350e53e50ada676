// The text-window toolkit: framed pop-ups that restore the screen under them,
// message boxes, one-key questions, the key reader and the field editor.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

namespace bm::toolkit {

// Column x 100 + row, both from 0. Relative to the current window for gotoPos
// and the operations built on it; absolute for openWindow.
using ScreenPos = int16_t;

using KeySet = std::bitset<256>;
KeySet keys(std::initializer_list<int> codes);
KeySet keyRange(int from, int to);
extern const KeySet printableKeys;  // 32..126

// Key codes of the extended keys.
inline constexpr uint8_t KEY_INS = 129, KEY_DEL = 130, KEY_LEFT = 131, KEY_RIGHT = 132, KEY_UP = 133,
                         KEY_DOWN = 134, KEY_HOME = 135, KEY_END = 136, KEY_PGUP = 137, KEY_PGDN = 138,
                         KEY_CTRL_HOME = 139, KEY_CTRL_END = 140, KEY_F1 = 141, KEY_F2 = 142, KEY_F3 = 143,
                         KEY_F4 = 144, KEY_F5 = 145, KEY_F6 = 146, KEY_F7 = 147, KEY_F8 = 148, KEY_F9 = 149,
                         KEY_F10 = 150, KEY_ALT_I = 151;
inline constexpr uint8_t KEY_ENTER = 13, KEY_ESC = 27, KEY_BACKSPACE = 8, KEY_CTRL_P = 16, KEY_CTRL_T = 20;

// --- Plain output into the current window -----------------------------------
void write(std::string_view text);      // no markup
void writeLine(std::string_view text);  // the text, then a line end
void endLine();                         // a line end (CR LF)
// Plain mode: a message, a question or a panel row on a line of its own.
void writeOwnLine(std::string_view text);

// --- The toolkit ------------------------------------------------------------
void gotoPos(ScreenPos p);
void putCharAt(uint8_t ch, ScreenPos p);
void writeSpaces(int n);
void blankAt(int n, ScreenPos p);
void writeMarked(std::string_view text);
void writeAt(std::string_view text, ScreenPos p);
void redrawField(std::string_view text, int maxLen, ScreenPos p);
void drawFrame(int width, int height, ScreenPos p);
void highlightOn();
void highlightOff();

void flushKeys();
void tone(int hz, int ms);
void beep();
uint8_t readKey(const KeySet& allowed);
uint8_t readKeyEcho(const KeySet& allowed);

void initWindows();
void setBaseWindow(ScreenPos pos, int width, int height);
void openWindow(uint8_t attr, int width, int height, ScreenPos p);
void closeWindow();
void popWindow();
void leavePending();
void openBox(uint8_t attr, std::string_view title, int lines, ScreenPos p);
void openCentredBox(uint8_t attr, std::string_view text, int lines);
void messageBox(int kind, std::string_view text);
uint8_t askKey(std::string_view text, const KeySet& allowed);
bool askYesNo(std::string_view text);

// How one editing of a field begins and ends: the keys that take the edited
// text, the keys that keep the old one, and whether the cursor starts behind
// the text rather than at its start.
struct EditKeys {
    KeySet accept = keys({KEY_ENTER});
    KeySet cancel = keys({KEY_ESC});
    bool cursorAtEnd = false;
};
// Returns the key that ended the editing.
uint8_t editLine(std::string& text, const KeySet& allowed, ScreenPos p, int maxLen, const EditKeys& how = {});

extern bool popupPending;

}  // namespace bm::toolkit

// The player's notepad: the player's own number, four one-character slots
// and a mark on each of the digits 1 to 9.  The panel window draws it.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace match {

// The field that takes input and clearing: the number or one of the slots
// (the panel's PanelTarget, "Your" or "1" to "4").
enum class Target { Number, Slot1, Slot2, Slot3, Slot4 };

// A digit's mark, in the order a click cycles through them; a new board
// puts every digit back to the first.
enum class Mark { Navy, Grey, Lime, Red };

class Notepad
{
public:
    // Everything the panel shows of the notepad.  A test may build one and
    // load it.
    struct State {
        Target target = Target::Number; // PanelTarget
        std::string number;
        std::array<std::string, 4> slotValues;
        std::array<Mark, 9> marks{};
    };

    // What changed; `index` is the slot (1 to 4) or the digit (1 to 9).
    enum class Part { Number, Slot, Mark };
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void notepadChanged(Part part, int index) = 0;
    };
    void addListener(Listener *listener) { m_listeners.push_back(listener); }
    void removeListener(Listener *listener);

    const State &state() const { return m_state; }
    Target target() const { return m_state.target; }
    // The player's number: up to four characters.
    const std::string &number() const { return m_state.number; }
    // A slot's one character, or empty; `slot` from 1 to 4.
    const std::string &slot(int slot) const { return m_state.slotValues[static_cast<std::size_t>(slot - 1)]; }
    // The mark of a digit from 1 to 9.
    Mark mark(int digit) const { return m_state.marks[static_cast<std::size_t>(digit - 1)]; }

    // The field that has the focus becomes the target.
    void setTarget(Target target) { m_state.target = target; }
    // One input character ("1" to "9", "?", "!", "*") into the target: the
    // number grows by one character up to four; a slot is replaced.
    void input(char c);
    // Empties the whole target, the player's number included.
    void clearTarget();
    // The digit's mark moves on to the next in the cycle.
    void cycleMark(int digit);
    // A new board: the four slots emptied, every mark back to the first.
    // The number and the target stay.
    void reset();
    // Replaces the whole state; every part is reported.
    void load(const State &state);

private:
    void changed(Part part, int index);

    State m_state;
    std::vector<Listener *> m_listeners;
};

} // namespace match

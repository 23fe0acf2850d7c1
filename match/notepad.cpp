/*
 * Each edit changes the notepad's one state first and reports the part afterwards, so a listener
 * that reads back sees the new value. Typing and clearing both act on the current target.
 */
#include "match/notepad.h"

#include <algorithm>

namespace match {

void Notepad::removeListener(Listener *listener)
{
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

void Notepad::changed(Part part, int index)
{
    // A listener must not add or remove listeners from this call, as that would invalidate the
    // loop's iterators.
    for (Listener *listener : m_listeners)
        listener->notepadChanged(part, index);
}

void Notepad::input(char c)
{
    if (m_state.target == Target::Number) {
        // A fifth character is dropped without a report.
        if (m_state.number.size() < 4) {
            m_state.number += c;
            changed(Part::Number, 0);
        }
        return;
    }
    // Number is 0 in Target, so Slot3 gives slot 3, kept at index 2.
    const int slot = static_cast<int>(m_state.target);
    m_state.slotValues[static_cast<std::size_t>(slot - 1)] = std::string(1, c);
    changed(Part::Slot, slot);
}

void Notepad::clearTarget()
{
    if (m_state.target == Target::Number) {
        m_state.number.clear();
        changed(Part::Number, 0);
        return;
    }
    const int slot = static_cast<int>(m_state.target);
    m_state.slotValues[static_cast<std::size_t>(slot - 1)].clear();
    changed(Part::Slot, slot);
}

void Notepad::cycleMark(int digit)
{
    Mark &mark = m_state.marks[static_cast<std::size_t>(digit - 1)];
    // Red is 3, and (3 + 1) % 4 wraps to 0, Navy.
    mark = static_cast<Mark>((static_cast<int>(mark) + 1) % 4);
    changed(Part::Mark, digit);
}

void Notepad::reset()
{
    for (int slot = 1; slot <= 4; ++slot) {
        m_state.slotValues[static_cast<std::size_t>(slot - 1)].clear();
        changed(Part::Slot, slot);
    }
    for (int digit = 1; digit <= 9; ++digit) {
        m_state.marks[static_cast<std::size_t>(digit - 1)] = Mark::Navy;
        changed(Part::Mark, digit);
    }
}

void Notepad::load(const State &state)
{
    // The state is replaced whole before the first report, so no listener sees a mixture; a
    // changed target gets no report.
    m_state = state;
    changed(Part::Number, 0);
    for (int slot = 1; slot <= 4; ++slot)
        changed(Part::Slot, slot);
    for (int digit = 1; digit <= 9; ++digit)
        changed(Part::Mark, digit);
}

} // namespace match

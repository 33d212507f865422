#pragma once

#include <QString>

namespace platform {

class ControlSet;

/** Moves values between members and controls, one direction per pass. */
class DataExchange {
public:
    DataExchange(const ControlSet& controls, bool saveAndValidate)
        : m_controls(controls), m_saveAndValidate(saveAndValidate)
    {}
    /** An edit control's whole text, or a label's. */
    void Text(int id, QString& value);
    /** The selected item of a list, -1 for none; writing an index outside the list clears the selection. */
    void ListIndex(int id, int& index);

private:
    const ControlSet& m_controls;
    bool m_saveAndValidate;
};

}  // namespace platform

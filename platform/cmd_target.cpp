#include "platform/cmd_target.h"

#include <utility>

namespace platform {

bool CommandTarget::OnCommand(int id)
{
    const auto found = m_commands.find(id);
    if (found == m_commands.end()) {
        return false;
    }
    // The handler may replace the table's entry while it runs.
    const std::function<void()> handler = found->second;
    handler();
    return true;
}

void CommandTarget::AddCommand(int id, std::function<void()> handler)
{
    m_commands[id] = std::move(handler);
}

std::optional<bool> CommandTarget::IsChecked(int id) const
{
    const auto found = m_checks.find(id);
    if (found == m_checks.end()) {
        return std::nullopt;
    }
    return found->second();
}

void CommandTarget::AddCheck(int id, std::function<bool()> checked)
{
    m_checks[id] = std::move(checked);
}

}  // namespace platform

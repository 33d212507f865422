#pragma once

#include <functional>
#include <map>
#include <optional>

namespace platform {

/** Commands the framework knows by number. */
namespace cmd {
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileSave = 57603;
inline constexpr int kAppAbout = 57664;
inline constexpr int kAppExit = 57665;
}  // namespace cmd

/** Something commands are routed to, with a table of the commands it handles. */
class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    /** Runs the handler of `id`; false when this target has none. */
    bool OnCommand(int id);
    [[nodiscard]] bool Handles(int id) const { return m_commands.contains(id); }
    /** Whether the menu item of `id` shows a check mark; nothing when this target keeps no mark for it. */
    [[nodiscard]] std::optional<bool> IsChecked(int id) const;

protected:
    void AddCommand(int id, std::function<void()> handler);
    /** Makes the menu item of `id` checkable, its mark asked of `checked` whenever it is shown. */
    void AddCheck(int id, std::function<bool()> checked);

private:
    std::map<int, std::function<void()>> m_commands;
    std::map<int, std::function<bool()>> m_checks;
};

}  // namespace platform

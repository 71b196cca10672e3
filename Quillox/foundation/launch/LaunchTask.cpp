#include "Quillox/foundation/launch/LaunchTask.h"

#include <utility>

namespace quillox {

void LaunchTaskRunner::add(LaunchPhase phase, std::unique_ptr<LaunchTask> task)
{
    m_tasks[phase].push_back(std::move(task));
}

void LaunchTaskRunner::run(LaunchPhase phase)
{
    for (const auto& task : std::exchange(m_tasks[phase], {}))
        task->run();
}

} // namespace quillox

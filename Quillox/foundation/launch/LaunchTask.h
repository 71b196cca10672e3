// Named steps of a program's start-up, and the runner that takes them in order.
#pragma once

#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace quillox {

class LaunchTask {
public:
    virtual ~LaunchTask() = default;

    virtual QString name() const = 0;
    virtual QString displayName() const = 0;
    /// A step that can fail handles its failure itself.
    virtual void run() = 0;
};

enum class LaunchPhase { beforeInterface, afterInterface };

class LaunchTaskRunner {
public:
    void add(LaunchPhase phase, std::unique_ptr<LaunchTask> task);
    /// Runs the phase's steps in the order in which they were added, each only once.
    void run(LaunchPhase phase);

private:
    std::map<LaunchPhase, std::vector<std::unique_ptr<LaunchTask>>> m_tasks;
};

} // namespace quillox

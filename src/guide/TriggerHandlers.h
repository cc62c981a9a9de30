// What the actions of links and configuration rows do, one handler for each main type. docs/formats.md lists them.
#pragma once

#include "core/TriggerManager.h"

namespace nuvo {

template <TriggerEventType Type>
class TriggerHandlerOf : public BaseTriggerHandler {
public:
    TriggerEventType getType() const final { return Type; }
};

/// A guide action only marks a step; it has nothing to run.
class GuideTriggerHandler final : public TriggerHandlerOf<TriggerEventType::guide> {
public:
    void handler(const TriggerInfo&) override {}
};

/// This client has none of the windows that pop-up actions open, so each is logged.
class PopupTriggerHandler final : public TriggerHandlerOf<TriggerEventType::popup> {
public:
    void handler(const TriggerInfo& info) override;
};

class WalkTriggerHandler final : public TriggerHandlerOf<TriggerEventType::walk> {
public:
    void handler(const TriggerInfo& info) override;
};

class FlyTriggerHandler final : public TriggerHandlerOf<TriggerEventType::fly> {
public:
    void handler(const TriggerInfo& info) override;
};

class ModuleEventTriggerHandler final : public TriggerHandlerOf<TriggerEventType::moduleEvent> {
public:
    void handler(const TriggerInfo& info) override;
};

class TipsTriggerHandler final : public TriggerHandlerOf<TriggerEventType::tips> {
public:
    void handler(const TriggerInfo& info) override;
};

/// Registers all six.
void addTriggerHandlers(TriggerManager& triggers);

} // namespace nuvo

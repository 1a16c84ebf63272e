#pragma once
// The scripted events of a campaign and the computer's plans, as far as the campaign needs them to hold its
// event lists. Their fields and rules come with the script events; until then every kind is an empty
// record of its own stored class.
#include "support/stored_class.h"

namespace qvk {

class GameEvent : public Stored {
    QVK_STORED_CLASS(GameEvent)
};

class PlanEvent : public GameEvent {
    QVK_STORED_CLASS(PlanEvent)
};
class PurchaseEvent : public GameEvent {
    QVK_STORED_CLASS(PurchaseEvent)
};
class DiplomacyEvent : public GameEvent {
    QVK_STORED_CLASS(DiplomacyEvent)
};
class ResearchEvent : public GameEvent {
    QVK_STORED_CLASS(ResearchEvent)
};
class ConvoyEvent : public GameEvent {
    QVK_STORED_CLASS(ConvoyEvent)
};
class ResourceEvent : public GameEvent {
    QVK_STORED_CLASS(ResourceEvent)
};
class SupplyEvent : public GameEvent {
    QVK_STORED_CLASS(SupplyEvent)
};
class StrengthEvent : public GameEvent {
    QVK_STORED_CLASS(StrengthEvent)
};
class UnitEvent : public GameEvent {
    QVK_STORED_CLASS(UnitEvent)
};
class FreeUnitEvent : public GameEvent {
    QVK_STORED_CLASS(FreeUnitEvent)
};
class PartisanEvent : public GameEvent {
    QVK_STORED_CLASS(PartisanEvent)
};
class Surrender1Event : public GameEvent {
    QVK_STORED_CLASS(Surrender1Event)
};
class Surrender2Event : public GameEvent {
    QVK_STORED_CLASS(Surrender2Event)
};
class AnnexationEvent : public GameEvent {
    QVK_STORED_CLASS(AnnexationEvent)
};
class TerritoryEvent : public GameEvent {
    QVK_STORED_CLASS(TerritoryEvent)
};
class WarEntryEvent : public GameEvent {
    QVK_STORED_CLASS(WarEntryEvent)
};
class Activation1Event : public GameEvent {
    QVK_STORED_CLASS(Activation1Event)
};
class Activation2Event : public GameEvent {
    QVK_STORED_CLASS(Activation2Event)
};
class Activation3Event : public GameEvent {
    QVK_STORED_CLASS(Activation3Event)
};
class LoopEvent : public GameEvent {
    QVK_STORED_CLASS(LoopEvent)
};
class VictoryEvent : public GameEvent {
    QVK_STORED_CLASS(VictoryEvent)
};
class PopupEvent : public GameEvent {
    QVK_STORED_CLASS(PopupEvent)
};
class DecisionEvent : public GameEvent {
    QVK_STORED_CLASS(DecisionEvent)
};

}  // namespace qvk

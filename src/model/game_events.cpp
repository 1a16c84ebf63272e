/*
 * Gives each kind of scripted event its class description. GameEvent is the root, and the other
 * kinds hand its description to describe as their base, which makes the family one level deep. No
 * kind lists attributes, so the kinds differ just in their C++ type and their stored name. Each
 * description is a static local of its function, built when it is first asked for and shared by
 * later callers.
 */
#include "model/game_events.h"

namespace qvk {

const ClassDescription& GameEvent::description()
{
    // The root names no base description and no attributes.
    static const ClassDescription d = describe<GameEvent>("GAME_EVENT");
    return d;
}

const ClassDescription& PlanEvent::description()
{
    // The call in the argument list builds the base description first, so it does not matter which
    // kind of event is asked for first.
    static const ClassDescription d = describe<PlanEvent>("PLAN_EVENT", GameEvent::description());
    // The reference stays good until the program ends, because the object is static.
    return d;
}

const ClassDescription& PurchaseEvent::description()
{
    static const ClassDescription d = describe<PurchaseEvent>("PURCHASE_EVENT", GameEvent::description());
    return d;
}

const ClassDescription& DiplomacyEvent::description()
{
    static const ClassDescription d = describe<DiplomacyEvent>("DIPLOMACY_EVENT", GameEvent::description());
    return d;
}

const ClassDescription& ResearchEvent::description()
{
    static const ClassDescription d = describe<ResearchEvent>("RESEARCH_EVENT", GameEvent::description());
    return d;
}

const ClassDescription& ConvoyEvent::description()
{
    static const ClassDescription d = describe<ConvoyEvent>("CONVOY_EVENT", GameEvent::description());
    return d;
}

const ClassDescription& ResourceEvent::description()
{
    static const ClassDescription d = describe<ResourceEvent>("RESOURCE_EVENT", GameEvent::description());
    return d;
}

const ClassDescription& SupplyEvent::description()
{
    static const ClassDescription d = describe<SupplyEvent>("SUPPLY_EVENT", GameEvent::description());
    return d;
}

const ClassDescription& StrengthEvent::description()
{
    static const ClassDescription d = describe<StrengthEvent>("STRENGTH_EVENT", GameEvent::description());
    return d;
}

const ClassDescription& UnitEvent::description()
{
    static const ClassDescription d = describe<UnitEvent>("UNIT_EVENT", GameEvent::description());
    return d;
}

const ClassDescription& FreeUnitEvent::description()
{
    // A free unit event is a sibling of UnitEvent, not a kind of it: a cast to UnitEvent does not
    // find it.
    static const ClassDescription d = describe<FreeUnitEvent>("FREE_UNIT_EVENT", GameEvent::description());
    return d;
}

const ClassDescription& PartisanEvent::description()
{
    static const ClassDescription d = describe<PartisanEvent>("PARTISAN_EVENT", GameEvent::description());
    return d;
}

const ClassDescription& Surrender1Event::description()
{
    // The two surrender events are separate classes with separate names. Neither derives from the
    // other, so code that handles both must test for both.
    static const ClassDescription d = describe<Surrender1Event>("SURRENDER_1_EVENT", GameEvent::description());
    return d;
}

const ClassDescription& Surrender2Event::description()
{
    static const ClassDescription d = describe<Surrender2Event>("SURRENDER_2_EVENT", GameEvent::description());
    return d;
}

const ClassDescription& AnnexationEvent::description()
{
    static const ClassDescription d = describe<AnnexationEvent>("ANNEXATION_EVENT", GameEvent::description());
    return d;
}

const ClassDescription& TerritoryEvent::description()
{
    static const ClassDescription d = describe<TerritoryEvent>("TERRITORY_EVENT", GameEvent::description());
    return d;
}

const ClassDescription& WarEntryEvent::description()
{
    static const ClassDescription d = describe<WarEntryEvent>("WAR_ENTRY_EVENT", GameEvent::description());
    return d;
}

const ClassDescription& Activation1Event::description()
{
    // As with the surrenders, the three activation events share no base below GameEvent.
    static const ClassDescription d = describe<Activation1Event>("ACTIVATION_1_EVENT", GameEvent::description());
    return d;
}

const ClassDescription& Activation2Event::description()
{
    static const ClassDescription d = describe<Activation2Event>("ACTIVATION_2_EVENT", GameEvent::description());
    return d;
}

const ClassDescription& Activation3Event::description()
{
    static const ClassDescription d = describe<Activation3Event>("ACTIVATION_3_EVENT", GameEvent::description());
    return d;
}

const ClassDescription& LoopEvent::description()
{
    // Unrelated to LoopCircuit, which derives from Stored directly and is no event.
    static const ClassDescription d = describe<LoopEvent>("LOOP_EVENT", GameEvent::description());
    return d;
}

const ClassDescription& VictoryEvent::description()
{
    static const ClassDescription d = describe<VictoryEvent>("VICTORY_EVENT", GameEvent::description());
    return d;
}

const ClassDescription& PopupEvent::description()
{
    static const ClassDescription d = describe<PopupEvent>("POPUP_EVENT", GameEvent::description());
    return d;
}

const ClassDescription& DecisionEvent::description()
{
    // A further kind needs its class in the header and a function like this one, with a stored
    // name of its own.
    static const ClassDescription d = describe<DecisionEvent>("DECISION_EVENT", GameEvent::description());
    return d;
}

}  // namespace qvk

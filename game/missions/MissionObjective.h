#pragma once
// An objective with a counter that is either a whole number or a fraction; which one depends on
// the constructor used.
#include "game/missions/MissionObjectiveTypes.h"

class MissionObjective {
public:
    MissionObjective(MissionObjectiveTypes type, int counter) : _objectiveType(type), _counterInt(counter) {}
    MissionObjective(MissionObjectiveTypes type, float counter) : _objectiveType(type), _counterFloat(counter) {}

    MissionObjectiveTypes ObjectiveType() const { return _objectiveType; }
    void SetObjectiveType(MissionObjectiveTypes value) { _objectiveType = value; }
    int CounterInt() const { return _counterInt; }
    void SetCounterInt(int value) { _counterInt = value; }
    float CounterFloat() const { return _counterFloat; }
    void SetCounterFloat(float value) { _counterFloat = value; }

private:
    MissionObjectiveTypes _objectiveType;
    int _counterInt = 0;
    float _counterFloat = 0;
};

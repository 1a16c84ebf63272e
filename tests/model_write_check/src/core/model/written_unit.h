// A model class with a setter: the model-write check reads the model's setters from headers like this one.
#pragma once
class WrittenUnit {
public:
    int strength = 0;
    void set_strength(int value) { strength = value; }
};

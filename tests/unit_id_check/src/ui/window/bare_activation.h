// A window header that asks whether a country is at war by its bare activation: the check must refuse it.
#pragma once
inline bool fights(const Country& country) { return country.activation == 100; }

#include "stall/Guest.h"

Guest::Guest(int id, int seat) : id(id), seat(seat) {}

void Guest::CollectBalloon(const GuchiDTO&, bool) {}

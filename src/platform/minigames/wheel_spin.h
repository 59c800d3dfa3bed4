#pragma once
// The prize wheel's motion, as plain numbers. The wheel's angle is in degrees clockwise; at angle 0 the
// slot 0 starts under the pointer at the top and the slots follow clockwise, each 360 / count wide.

namespace plat::wheel_spin {

// The slot under the pointer when the wheel is turned `angle` degrees; 0 when `count` < 1.
int SlotUnderPointer(double angle, int count);
// The angle where a spin starting at `from` stops with `slot` under the pointer after `turns` whole
// turns: `offset` (-0.5..0.5, clamped to ±0.45) is where in the slot the pointer ends, 0 its middle.
double StopAngle(double from, int slot, int count, int turns, double offset);
// The share of the spin's way done at `progress` (0..1 of its time): fast at first, slowing with
// suspense to a stop; 0 before the start and 1 from the end on.
double Ease(double progress);
// How many slot edges lie between two angles (each is a peg passing the pointer).
int EdgesBetween(double from, double to, int count);

}  // namespace plat::wheel_spin

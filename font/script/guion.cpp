#include "commands/motor.h"

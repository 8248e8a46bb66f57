#include "bench_timer.h"

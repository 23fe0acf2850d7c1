// STUB
#include "forms/main.h"
namespace Main { void Initialize() {} void ResetBoard() {} }

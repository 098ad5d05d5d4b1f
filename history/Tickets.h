#pragma once

// The ticket book's rules and checks, in the pieces that hold them:
//   PrizeRules      the prizes, the prices and Extra!, the chance of each match
//   TicketRules     what a ticket is, when it is one of the game's, its draws and its cost
//   TicketCheck     the check of tickets and books against the history
//   DrawRange       the held draws between two days
//   CheckNumbers    six numbers checked over a range of draws
//   TicketInput     six numbers and a day as the user types them
//   TicketFileText  the ticket book's stored file
#include "history/CheckNumbers.h"
#include "history/DrawRange.h"
#include "history/PrizeRules.h"
#include "history/TicketCheck.h"
#include "history/TicketFileText.h"
#include "history/TicketInput.h"
#include "history/TicketRules.h"

// The room exchange with the maker's room comfort program, as a command body (no command
// name is registered for it): the picked room or, with "A", every room of model space is
// written with the terminals inside it to "AeroduxSpaceExchange.xml" in the user folder,
// handed to the comfort program (MvComfortProgram.h), and the room values it leaves in
// the file are read back into the rooms, found again by their object ids (an erased
// room is skipped). The program's answer, with every "," made ".", is logged to
// "spacelog.txt" in the user folder, replacing the last one: "#NEW\tFilename\n", the
// answer, "#END\n", with CR LF line ends.
//
// The exchange stops without a message when no room is picked, when there is no user
// folder or the file cannot be written (no call, nothing read back), when the comfort
// program is not there (the file stays) and when its call fails (nothing read back). A
// reading that fails part-way reports it (MvSpaceExchangeReader.h) and the rooms take the
// values read up to the failure.
#pragma once

void ExchangeSpaces();

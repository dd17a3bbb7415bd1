// Editing a list of text groups by character range. Positions are 1-based over the
// whole text; a range includes both ends; a start of 0 means the first character
// and an end of 0 the last. The PG_ twins serve the programming-interface adapters.
#pragma once

#include "QELDrwTextGroup.h"

// Writes first and last and may rewrite start and end, since all four are passed by reference;
// pass variables and read them back after the call.
int LocateGroup(QELListPtrQELDrwTextGroup& groups, int& start, int& end, int& first, int& last,
                int paragraphMode);
// Any group it adds joins a list that does not own its groups, so such groups are freed only
// through DeleteListOfGroup or by the caller.
void SplitGroup(QELListPtrQELDrwTextGroup& groups, int& start, int& end, int& first, int& last,
                int paragraphMode);
// For property 10 the value is a colour code.
void SetParameter(QELListPtrQELDrwTextGroup& groups, int property, int start, int end, int value);
void SetParameter(QELListPtrQELDrwTextGroup& groups, int property, int start, int end, double value);
// A font name is not kept in the group itself: groups name fonts by index into the process-wide
// header, so the name goes through that shared table.
void SetParameter(QELListPtrQELDrwTextGroup& groups, int property, int start, int end,
                  const QELUnicodeString& fontName);
void GetParameter(QELListPtrQELDrwTextGroup& groups, int property, int start, int end, int& value,
                  int& same);
void GetParameter(QELListPtrQELDrwTextGroup& groups, int property, int start, int end, double& value,
                  int& same);
void GetParameter(QELListPtrQELDrwTextGroup& groups, int property, int start, int end,
                  QELUnicodeString& fontName, int& same);
// Positions count each group's closing line feed or tab, because a group's characters include it
// and its end position follows it.
void GetString(QELListPtrQELDrwTextGroup& groups, int start, int end, QELUnicodeString& text);
// Group accessors leave end positions and characters to the range operations to keep in step, so
// any change here must leave every group's end position matching the characters before it.
void SetString(QELListPtrQELDrwTextGroup& groups, int start, int end, const QELUnicodeString& text);
// variable is the number a group holds in Variable(); a complex text gets that number for a
// knowledge parameter from its VariableNumber.
void SetVariableGroup(QELListPtrQELDrwTextGroup& groups, int position, const QELUnicodeString& value,
                      int variable);
void IsolateVariable(QELListPtrQELDrwTextGroup& groups, int variable, int mode);
void SwapVariableInP(QELListPtrQELDrwTextGroup& groups, int variable, const QELUnicodeString& value,
                     int newVariable);
// The font comes before the range here, whereas QELDrwText::InsertSymbol takes the range first and
// the font last; keep the order in mind when forwarding.
void InsertSymb(QELListPtrQELDrwTextGroup& groups, const QELUnicodeString& symbol,
                const QELUnicodeString& fontName, int start, int end);
void InsertGroup(QELListPtrQELDrwTextGroup& groups, const QELDrwTextGroup& group, int start, int end);
void ScanParam(QELListPtrQELDrwTextGroup& groups, int property, int value, QELListVal<int>& positions,
               int mode);
void ParseRC(const QELUnicodeString& text, QELListValQELUnicodeString& pieces);
// Returns the list position after the last group inserted.
int PushNewGroup(const QELListValQELUnicodeString& pieces, int firstPiece, int position, int endBase,
                 QELListPtrQELDrwTextGroup& groups);
QELUnicodeString ManageLineFeedSequence(int mode);
int DumpListOfGroup(QELListPtrQELDrwTextGroup& groups, int mode);

// Deletes every group of the list and empties it.
void DeleteListOfGroup(QELListPtrQELDrwTextGroup& groups);

// Same parameters as SetParameter, so a call carries over between the two families unchanged.
void PG_SetParameter(QELListPtrQELDrwTextGroup& groups, int property, int start, int end, int value);
void PG_SetParameter(QELListPtrQELDrwTextGroup& groups, int property, int start, int end, double value);
void PG_SetParameter(QELListPtrQELDrwTextGroup& groups, int property, int start, int end,
                     const QELUnicodeString& fontName);
void PG_GetParameter(QELListPtrQELDrwTextGroup& groups, int property, int start, int end, int& value,
                     int& same);
void PG_GetParameter(QELListPtrQELDrwTextGroup& groups, int property, int start, int end,
                     double& value, int& same);
void PG_GetParameter(QELListPtrQELDrwTextGroup& groups, int property, int start, int end,
                     QELUnicodeString& fontName, int& same);
void PG_SetString(QELListPtrQELDrwTextGroup& groups, int start, int end, const QELUnicodeString& text);
void PG_GetString(QELListPtrQELDrwTextGroup& groups, int start, int end, QELUnicodeString& text);
void PG_SetVariableGroup(QELListPtrQELDrwTextGroup& groups, int position,
                         const QELUnicodeString& value, int variable);
void PG_InsertSymb(QELListPtrQELDrwTextGroup& groups, const QELUnicodeString& symbol,
                   const QELUnicodeString& fontName, int start, int end);
void PG_InsertGroup(QELListPtrQELDrwTextGroup& groups, const QELDrwTextGroup& group, int start,
                    int end);
void PG_ScanParam(QELListPtrQELDrwTextGroup& groups, int property, int value,
                  QELListVal<int>& positions, int mode);
int PG_LocateGroup(QELListPtrQELDrwTextGroup& groups, int& start, int& end, int& first, int& last,
                   int paragraphMode);
void PG_SplitGroup(QELListPtrQELDrwTextGroup& groups, int& start, int& end, int& first, int& last,
                   int paragraphMode);
void PG_ParseRC(const QELUnicodeString& text, QELListValQELUnicodeString& pieces);
int PG_PushNewGroup(const QELListValQELUnicodeString& pieces, int firstPiece, int position,
                    int endBase, QELListPtrQELDrwTextGroup& groups);
QELUnicodeString PG_ManageLineFeedSequence(int mode);
int PG_DumpListOfGroup(QELListPtrQELDrwTextGroup& groups, int mode);

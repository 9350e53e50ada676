// The stock answers to social remarks, jokes, swearing and a few meta words.
// None of them reads the command beyond its verb.
#pragma once

namespace bm::game {

// Answers parser::verbNumber with its fixed line or lines.
void fixedAnswer();

// Answers parser::verbNumber with one of its lines, one Random(n) draw per
// command; answerForDraw gives the line of a given draw.
void randomAnswer();
void answerForDraw(int verb, int draw);

// "yes" and "no" by a Random(8) draw; draw 6 angers the Gods.
void answerYesNo(int verb, int draw);
void yes();
void no();

void vomit();
void yodel();

// Enters every stock answer into the dispatch table.
void registerStockAnswers();

}  // namespace bm::game

// The survey and outline pages of the report: each prints one A4 sheet on the page the
// dispatcher started, opening with the common page frame.
#pragma once

#include "print/insatu_env.h"
#include "print/page_table.h"

namespace kenmora {

void TatemonoGaiyoInsatu(InsatuEnv& e);     // 建　築　物　概　要, report forms 1, 3, 4
void KenTatemonoGaiyoInsatu(InsatuEnv& e);  // the same in the prefecture's form
void TyosaHyoAInsatu(InsatuEnv& e);         // 建物概要調査表 Ａ (with its works and drawings rows)
void TyosaHyoBInsatu(InsatuEnv& e);         // 建物概要調査表 Ｂ
void KikitoriTyosaInsatu(InsatuEnv& e);     // hearing survey, ground and terrain
void DentoRokyuInsatu(InsatuEnv& e);        // traditional-construction and ageing checklists
void RekkaTeigenInsatu(InsatuEnv& e);       // 劣化度による低減係数

// Registers the pages built so far under the names the dispatcher calls.
void addSurveyPages(PageTable& t);

}  // namespace kenmora

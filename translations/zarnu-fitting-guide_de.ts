<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Running on Qt %1</source>
        <translation>Läuft mit Qt %1</translation>
    </message>
    <message>
        <source>It leads the practitioner through the fitting of a Zarnu rigid contact lens, from the keratometry readings to the lens to order.</source>
        <translation>Es führt den Anpasser durch die Anpassung einer formstabilen Zarnu-Kontaktlinse, von den Keratometriewerten bis zur Linse, die bestellt wird.</translation>
    </message>
    <message>
        <source>The reference photographs are renderings of a model of the tear layer under the lens, not photographs of patients.</source>
        <translation>Die Referenzfotos sind Darstellungen eines Modells des Tränenfilms unter der Linse, keine Fotos von Patienten.</translation>
    </message>
    <message>
        <source>It keeps no records on disk and sends nothing anywhere: the record of a fitting stays in memory and leaves the program only when you copy or print it.</source>
        <translation>Es speichert nichts auf der Festplatte und sendet nichts: Das Protokoll einer Anpassung bleibt im Arbeitsspeicher und verlässt das Programm nur, wenn Sie es kopieren oder drucken.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message>
        <source>Specify the flat K</source>
        <translation>Geben Sie den flachen K-Wert ein</translation>
    </message>
    <message>
        <source>The flat K is not numeric</source>
        <translation>Der flache K-Wert ist keine Zahl</translation>
    </message>
    <message>
        <source>Specify the base curve</source>
        <translation>Geben Sie die Basiskurve ein</translation>
    </message>
    <message>
        <source>The base curve is not numeric</source>
        <translation>Die Basiskurve ist keine Zahl</translation>
    </message>
    <message>
        <source>The K readings are too large to calculate a base curve.</source>
        <translation>Die K-Werte sind zu groß, um eine Basiskurve zu berechnen.</translation>
    </message>
    <message>
        <source>Consult your authorised Zarnu distributor</source>
        <translation>Wenden Sie sich an Ihren autorisierten Zarnu-Händler</translation>
    </message>
    <message>
        <source>Enter an over-refraction or 0 if there is none</source>
        <translation>Geben Sie eine Überrefraktion ein, oder 0, wenn keine vorliegt</translation>
    </message>
    <message>
        <source>The over-refraction is not numeric</source>
        <translation>Die Überrefraktion ist keine Zahl</translation>
    </message>
    <message>
        <source>The trial lens power can no longer be read as a number. Enter the trial lens again in the central fit window.</source>
        <translation>Die Stärke der Messlinse kann nicht mehr als Zahl gelesen werden. Geben Sie die Messlinse im Fenster für den zentralen Sitz erneut ein.</translation>
    </message>
    <message>
        <source>Specify the power</source>
        <translation>Geben Sie die Stärke ein</translation>
    </message>
    <message>
        <source>The power is not numeric</source>
        <translation>Die Stärke ist keine Zahl</translation>
    </message>
    <message>
        <source>Specify the diameter</source>
        <translation>Geben Sie den Durchmesser ein</translation>
    </message>
    <message>
        <source>The Diameter is not numeric</source>
        <translation>Der Durchmesser ist keine Zahl</translation>
    </message>
    <message>
        <source>Specify the periphery</source>
        <translation>Geben Sie die Randabhebung an</translation>
    </message>
    <message>
        <source>The edge lift grade is off the scale, so no lens can be ordered. Assess the periphery again.</source>
        <translation>Die Stufe der Randabhebung liegt außerhalb der Skala, daher kann keine Linse bestellt werden. Beurteilen Sie die Peripherie erneut.</translation>
    </message>
</context>
<context>
    <name>FilmPlot</name>
    <message>
        <source>Tear film along the horizontal and vertical meridians</source>
        <translation>Tränenfilm entlang des horizontalen und des vertikalen Meridians</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>vertikal</translation>
    </message>
    <message>
        <source>looks dark</source>
        <translation>wirkt dunkel</translation>
    </message>
    <message>
        <source>left / top</source>
        <translation>links / oben</translation>
    </message>
    <message>
        <source>right / bottom</source>
        <translation>rechts / unten</translation>
    </message>
    <message>
        <source>tear film, %1</source>
        <translation>Tränenfilm, %1</translation>
    </message>
    <message>
        <source>mm from the lens centre</source>
        <translation>mm von der Linsenmitte</translation>
    </message>
    <message>
        <source>mm from centre</source>
        <translation>mm von der Mitte</translation>
    </message>
</context>
<context>
    <name>FitPhoto</name>
    <message>
        <source>A centred lens with a thin, even film of fluorescein under its centre and an even, moderately wide bright band around its edge.</source>
        <translation>Eine zentrierte Linse mit einem dünnen, gleichmäßigen Fluoreszeinfilm unter der Mitte und einem gleichmäßigen, mäßig breiten hellen Band am Rand.</translation>
    </message>
    <message>
        <source>A dark lens centre, wider than the pupil, where the iris and pupil show through, ringed by broad bright pooling that is widest at the top.</source>
        <translation>Eine dunkle Linsenmitte, breiter als die Pupille, durch die Iris und Pupille zu sehen sind, umgeben von einer breiten hellen Ansammlung, die oben am breitesten ist.</translation>
    </message>
    <message>
        <source>A large pool of fluorescein in the lens centre holding an air bubble with a bright rim, ringed by a dark band and then a thin bright band at the lens edge.</source>
        <translation>Eine große Fluoreszeinansammlung in der Linsenmitte mit einer Luftblase mit hellem Rand, umgeben von einem dunklen Band und dann einem schmalen hellen Band am Linsenrand.</translation>
    </message>
    <message>
        <source>Fluorescein in a broad vertical band through the lens centre, pooling at the bottom, with dark zones to the left and right near the edge where the lens bears along the horizontal meridian.</source>
        <translation>Fluoreszein in einem breiten senkrechten Band durch die Linsenmitte, unten angesammelt, mit dunklen Zonen links und rechts nahe am Rand, wo die Linse entlang des horizontalen Meridians aufliegt.</translation>
    </message>
    <message>
        <source>The good fit&apos;s thin, even film of fluorescein under the lens centre, and only a thin bright line at the lens edge.</source>
        <translation>Der dünne, gleichmäßige Fluoreszeinfilm des guten Sitzes unter der Linsenmitte und nur eine schmale helle Linie am Linsenrand.</translation>
    </message>
    <message>
        <source>The good fit&apos;s thin, even film of fluorescein under the lens centre, and a very wide bright band all around the lens edge.</source>
        <translation>Der dünne, gleichmäßige Fluoreszeinfilm des guten Sitzes unter der Linsenmitte und ein sehr breites helles Band rund um den Linsenrand.</translation>
    </message>
</context>
<context>
    <name>FittingRecord</name>
    <message>
        <source>off the scale</source>
        <translation>außerhalb der Skala</translation>
    </message>
    <message>
        <source>%1: %2 mm</source>
        <translation>%1: %2 mm</translation>
    </message>
    <message>
        <source>%1: %2 D, converted to %3 mm</source>
        <extracomment>A K reading typed in dioptres, and its radius.</extracomment>
        <translation>%1: %2 D, umgerechnet in %3 mm</translation>
    </message>
    <message>
        <source>Flat K</source>
        <translation>K flach</translation>
    </message>
    <message>
        <source>Steep K</source>
        <translation>K steil</translation>
    </message>
    <message>
        <source>Proposed trial base curve: %1</source>
        <translation>Vorgeschlagene Basiskurve der Messlinse: %1</translation>
    </message>
    <message>
        <source>Trial lens %1: B.C. %2, power %3, diameter %4, edge lift %5</source>
        <translation>Messlinse %1: BK %2, Stärke %3, Durchmesser %4, Randabhebung %5</translation>
    </message>
    <message>
        <source>After blink, like the ideal fit photograph: %1</source>
        <translation>Nach dem Lidschlag wie auf dem Foto des idealen Sitzes: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Over-refraction %1 on %2: power %3</source>
        <extracomment>The over-refraction, the power it was added to, and the power after it.</extracomment>
        <translation>Überrefraktion %1 auf %2: Stärke %3</translation>
    </message>
    <message>
        <source>Base curve</source>
        <translation>Basiskurve</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Edge lift</source>
        <translation>Randabhebung</translation>
    </message>
    <message>
        <source>right eye (OD)</source>
        <translation>rechtes Auge (OD)</translation>
    </message>
    <message>
        <source>left eye (OS)</source>
        <translation>linkes Auge (OS)</translation>
    </message>
    <message>
        <source>Eye: right (OD)</source>
        <translation>Auge: rechts (OD)</translation>
    </message>
    <message>
        <source>Eye: left (OS)</source>
        <translation>Auge: links (OS)</translation>
    </message>
    <message>
        <source>Eye: not stated</source>
        <translation>Auge: nicht angegeben</translation>
    </message>
    <message>
        <source>B.C. %1, diameter %2, power %3, edge lift %4</source>
        <translation>BK %1, Durchmesser %2, Stärke %3, Randabhebung %4</translation>
    </message>
    <message>
        <source>Lens to order: %1</source>
        <translation>Zu bestellende Linse: %1</translation>
    </message>
    <message>
        <source>Lens to order, %1: %2</source>
        <extracomment>%1 is the eye, &quot;left eye (OS)&quot;; %2 the lens&apos;s parameters.</extracomment>
        <translation>Zu bestellende Linse, %1: %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>PhotographMeanings</name>
    <message>
        <source>Is the fit flat centrally ?</source>
        <translation>Sitz zentral flach?</translation>
    </message>
    <message>
        <source>Refit with a trial lens %1 steeper. Suggested lens : B.C. %2</source>
        <translation>Mit einer um %1 steileren Messlinse neu anpassen. Vorgeschlagene Linse: BK %2</translation>
    </message>
    <message>
        <source>Central fit like the &quot;flat centrally&quot; photograph: refit with a trial lens %1 steeper, B.C. %2</source>
        <translation>Zentraler Sitz wie auf dem Foto „zentral flach“: neu angepasst mit einer um %1 steileren Messlinse, BK %2</translation>
    </message>
    <message>
        <source>try %1 steeper</source>
        <translation>%1 steiler versuchen</translation>
    </message>
    <message>
        <source>Is the fit steep centrally ?</source>
        <translation>Sitz zentral steil?</translation>
    </message>
    <message>
        <source>Refit with trial lens %1 flatter. Suggested lens : B.C. %2</source>
        <translation>Mit einer um %1 flacheren Messlinse neu anpassen. Vorgeschlagene Linse: BK %2</translation>
    </message>
    <message>
        <source>Central fit like the &quot;steep centrally&quot; photograph: refit with a trial lens %1 flatter, B.C. %2</source>
        <translation>Zentraler Sitz wie auf dem Foto „zentral steil“: neu angepasst mit einer um %1 flacheren Messlinse, BK %2</translation>
    </message>
    <message>
        <source>try %1 flatter</source>
        <translation>%1 flacher versuchen</translation>
    </message>
    <message>
        <source>Does this cornea require a back surface toric ?</source>
        <translation>Rückflächentorische Linse nötig?</translation>
    </message>
    <message>
        <source>Zarnu fitting guide</source>
        <translation>Zarnu-Anpassleitfaden</translation>
    </message>
    <message>
        <source>Call consultant of your authorized Zarnu distributor</source>
        <translation>Rufen Sie den Fachberater Ihres autorisierten Zarnu-Händlers an</translation>
    </message>
    <message>
        <source>Central fit like the &quot;back surface toric&quot; photograph: referred to the consultant of the authorized Zarnu distributor</source>
        <translation>Zentraler Sitz wie auf dem Foto „rückflächentorisch“: an den Fachberater des autorisierten Zarnu-Händlers verwiesen</translation>
    </message>
    <message>
        <source>refer the case to the consultant of the Zarnu distributor</source>
        <translation>den Fall an den Fachberater des Zarnu-Händlers verweisen</translation>
    </message>
    <message>
        <source>No central fit photograph chosen: referred to the consultant of the authorized Zarnu distributor</source>
        <translation>Kein Foto des zentralen Sitzes gewählt: an den Fachberater des autorisierten Zarnu-Händlers verwiesen</translation>
    </message>
    <message>
        <source>Good fit centrally tight peripherally</source>
        <translation>Zentral gut, peripher eng</translation>
    </message>
    <message>
        <source>Zarnu Fitting guide</source>
        <translation>Zarnu-Anpassleitfaden</translation>
    </message>
    <message>
        <source>Order the lens with a increased edge lift</source>
        <translation>Bestellen Sie die Linse mit größerer Randabhebung</translation>
    </message>
    <message>
        <source>Periphery like the &quot;tight peripherally&quot; photograph: edge lift increased one grade, to %1</source>
        <translation>Peripherie wie auf dem Foto „peripher eng“: Randabhebung um eine Stufe erhöht, auf %1</translation>
    </message>
    <message>
        <source>order an increased edge lift</source>
        <translation>eine größere Randabhebung bestellen</translation>
    </message>
    <message>
        <source>Good fit centrally loose peripherally</source>
        <translation>Zentral gut, peripher weit</translation>
    </message>
    <message>
        <source>Order the lens with a decreased edge lift</source>
        <translation>Bestellen Sie die Linse mit kleinerer Randabhebung</translation>
    </message>
    <message>
        <source>Periphery like the &quot;loose peripherally&quot; photograph: edge lift decreased one grade, to %1</source>
        <translation>Peripherie wie auf dem Foto „peripher weit“: Randabhebung um eine Stufe verringert, auf %1</translation>
    </message>
    <message>
        <source>order a decreased edge lift</source>
        <translation>eine kleinere Randabhebung bestellen</translation>
    </message>
    <message>
        <source>Good fit centrally and peripherally</source>
        <translation>Zentral und peripher gut</translation>
    </message>
    <message>
        <source>Periphery like the &quot;good fit&quot; photograph: edge lift kept, %1</source>
        <translation>Peripherie wie auf dem Foto „guter Sitz“: Randabhebung beibehalten, %1</translation>
    </message>
    <message>
        <source>keep this lens</source>
        <translation>diese Linse beibehalten</translation>
    </message>
    <message>
        <source>No periphery photograph chosen: edge lift kept, %1</source>
        <translation>Kein Foto der Peripherie gewählt: Randabhebung beibehalten, %1</translation>
    </message>
</context>
<context>
    <name>PredictedFit</name>
    <message>
        <source>Looks like the photograph &quot;%1&quot;: the guide would %2.</source>
        <extracomment>%1 is the caption of a photograph&apos;s option, %2 what the guide would do.</extracomment>
        <translation>Sieht aus wie das Foto „%1“: Der Leitfaden würde %2.</translation>
    </message>
    <message>
        <source>%1 %2 is outside the model&apos;s range, %3 to %4.</source>
        <extracomment>%1 names the value (&quot;The base curve&quot;), %2 is it, %3 to %4 the model&apos;s range.</extracomment>
        <translation>%1 %2 liegt außerhalb des Bereichs des Modells, %3 bis %4.</translation>
    </message>
    <message>
        <source>%1 holds no number: %2.</source>
        <extracomment>%1 is a field&apos;s caption without its colon (&quot;B.C.&quot;), %2 its text in quotes.</extracomment>
        <translation>%1 enthält keine Zahl: %2.</translation>
    </message>
    <message>
        <source>Decimals are written with &quot;%1&quot; here: %2.</source>
        <translation>Dezimalstellen werden hier mit „%1“ geschrieben: %2.</translation>
    </message>
    <message>
        <source>The K readings are missing: take them in the keratometry window.</source>
        <translation>Die K-Werte fehlen: Erfassen Sie sie im Keratometriefenster.</translation>
    </message>
    <message>
        <source>Flat K</source>
        <translation>K flach</translation>
    </message>
    <message>
        <source>The flat K is missing.</source>
        <translation>Der flache K-Wert fehlt.</translation>
    </message>
    <message>
        <source>Steep K</source>
        <translation>K steil</translation>
    </message>
    <message>
        <source>The steep K is missing.</source>
        <translation>Der steile K-Wert fehlt.</translation>
    </message>
    <message>
        <source>The base curve</source>
        <translation>Die Basiskurve</translation>
    </message>
    <message>
        <source>B.C.</source>
        <translation>BK</translation>
    </message>
    <message>
        <source>The base curve is missing: type it in B.C.</source>
        <translation>Die Basiskurve fehlt: Geben Sie sie in BK ein.</translation>
    </message>
    <message>
        <source>The diameter</source>
        <translation>Der Durchmesser</translation>
    </message>
    <message>
        <source>Diam</source>
        <translation>Ø</translation>
    </message>
    <message>
        <source>The diameter is missing: type it in Diam.</source>
        <translation>Der Durchmesser fehlt: Geben Sie ihn in Ø ein.</translation>
    </message>
    <message>
        <source>The edge lift grade is missing: choose it in Edge Lift.</source>
        <translation>Die Stufe der Randabhebung fehlt: Wählen Sie sie in Randabh.</translation>
    </message>
    <message>
        <source>The edge lift grade is off the scale.</source>
        <translation>Die Stufe der Randabhebung liegt außerhalb der Skala.</translation>
    </message>
    <message>
        <source>%1 to %2 %3</source>
        <extracomment>A stretch of a meridian: &quot;3.00 to 4.20 mm left&quot;.</extracomment>
        <translation>%1 bis %2 %3</translation>
    </message>
    <message>
        <source>from %1 %2 to %3 %4</source>
        <extracomment>Across the centre: &quot;from 2.53 mm left to 2.53 mm right&quot;.</extracomment>
        <translation>von %1 %2 bis %3 %4</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 (stored)</source>
        <translation>%1 (gespeichert)</translation>
    </message>
    <message>
        <source>On K %1 and %2, the trial lens B.C. %3, diameter %4, edge lift %5.</source>
        <translation>Auf K %1 und %2 die Messlinse BK %3, Durchmesser %4, Randabhebung %5.</translation>
    </message>
    <message>
        <source>B.C. %1</source>
        <translation>BK %1</translation>
    </message>
    <message>
        <source>diameter %1</source>
        <translation>Durchmesser %1</translation>
    </message>
    <message>
        <source>edge lift %1</source>
        <translation>Randabhebung %1</translation>
    </message>
    <message>
        <source>With the stored %1, as their fields are empty.</source>
        <translation>Mit den gespeicherten Werten %1, da ihre Felder leer sind.</translation>
    </message>
    <message>
        <source>With the stored %1, as its field is empty.</source>
        <translation>Mit dem gespeicherten Wert %1, da sein Feld leer ist.</translation>
    </message>
    <message>
        <source>The model reads no lens ideal on this cornea in the guide&apos;s steps from %1.</source>
        <translation>Das Modell hält auf dieser Hornhaut keine Linse in den Schritten des Leitfadens ab %1 für ideal.</translation>
    </message>
    <message>
        <source>B.C. %1 centrally, with no grade at the edge</source>
        <translation>BK %1 zentral, ohne passende Stufe am Rand</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>B.C. %1 with %2</source>
        <extracomment>%1 is a base curve, %2 the edge lift grades that read ideal with it.</extracomment>
        <translation>BK %1 mit %2</translation>
    </message>
    <message>
        <source>Ideal on this cornea in the guide&apos;s steps from %1: %2.</source>
        <translation>Ideal auf dieser Hornhaut in den Schritten des Leitfadens ab %1: %2.</translation>
    </message>
    <message>
        <source>Central clearance %1 (at the lens centre, as it rides). Edge band %2 at half brightness, left and right, %3 under the edge there (%4 to %5 all round). Bearing, where the film is under %6: horizontal %7; vertical %8.</source>
        <extracomment>%1 central clearance, %2 edge band width, %3 clearance under the edge, %4 and %5 its least and most all round, %6 the film under which the lens bears, %7 and %8 where it bears along each meridian.</extracomment>
        <translation>Zentraler Abstand %1 (in der Linsenmitte, wie die Linse sitzt). Randband %2 bei halber Helligkeit, links und rechts, dort %3 unter dem Rand (%4 bis %5 ringsum). Auflage, wo der Film unter %6 liegt: horizontal %7; vertikal %8.</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>above</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>below</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>vertical (with the rule)</source>
        <translation>vertikal (nach der Regel)</translation>
    </message>
    <message>
        <source>horizontal (against the rule)</source>
        <translation>horizontal (gegen die Regel)</translation>
    </message>
    <message>
        <source>The cornea: the two K readings, the steeper one in the meridian chosen above (readings carry no axis), flattening towards its edge with asphericity Q = %1. The lens: the Zarnu lens, its back optic zone %2 smaller than the lens and a conic with the base curve as apical radius, flattening towards its edge with asphericity Q = %3, riding %4 low and resting on a %5 film; the guide&apos;s first trial lens (mean K made %6 steeper) is alignment. Films under %7 look dark: the lens bears there.</source>
        <translation>Die Hornhaut: die beiden K-Werte, der steilere im oben gewählten Meridian (K-Werte haben keine Achse), zum Rand hin abflachend mit der Asphärizität Q = %1. Die Linse: die Zarnu-Linse, ihre rückseitige Optikzone %2 kleiner als die Linse und ein Kegelschnitt mit der Basiskurve als Scheitelradius, zum Rand hin abflachend mit der Asphärizität Q = %3, %4 tief sitzend und auf einem Film von %5 ruhend; die erste Messlinse des Leitfadens (mittleres K um %6 steiler) liegt parallel. Filme unter %7 wirken dunkel: Dort liegt die Linse auf.</translation>
    </message>
</context>
<context>
    <name>PredictedFitWindow</name>
    <message>
        <source>Predicted fit</source>
        <translation>Erwarteter Sitz</translation>
    </message>
    <message>
        <source>Predicted figures</source>
        <translation>Erwartete Werte</translation>
    </message>
    <message>
        <source>Why there is no prediction</source>
        <translation>Warum es keine Vorhersage gibt</translation>
    </message>
    <message>
        <source>Copy figures</source>
        <translation>Werte kopieren</translation>
    </message>
    <message>
        <source>Model prediction for this trial lens on this cornea: not a reference photograph</source>
        <translation>Modellvorhersage für diese Messlinse auf dieser Hornhaut: kein Referenzfoto</translation>
    </message>
    <message>
        <source>the optic zone&apos;s conic extended to the edge</source>
        <translation>dem bis zum Rand verlängerten Kegelschnitt der Optikzone</translation>
    </message>
    <message>
        <source>the sphere of the base curve</source>
        <translation>der Kugel der Basiskurve</translation>
    </message>
    <message>
        <source>Axial edge lift of each grade, at the edge, from %1:</source>
        <extracomment>%1 is what the lift is counted from, &quot;the sphere of the base curve&quot;.</extracomment>
        <translation>Axiale Randabhebung jeder Stufe, am Rand, gemessen von %1:</translation>
    </message>
    <message>
        <source>A model prediction, never a substitute for the eye: where the two disagree, you decide on the eye and the reference photographs.</source>
        <translation>Eine Modellvorhersage, niemals ein Ersatz für das Auge: Wo beide voneinander abweichen, entscheiden Sie am Auge und an den Referenzfotos.</translation>
    </message>
    <message>
        <source>What the model assumes</source>
        <translation>Was das Modell annimmt</translation>
    </message>
    <message>
        <source>Model assumptions</source>
        <translation>Modellannahmen</translation>
    </message>
    <message>
        <source>Steeper meridian</source>
        <translation>Steilerer Meridian</translation>
    </message>
    <message>
        <source>The model cannot place this lens on this cornea.</source>
        <translation>Das Modell kann diese Linse nicht auf diese Hornhaut setzen.</translation>
    </message>
    <message>
        <source>No prediction</source>
        <translation>Keine Vorhersage</translation>
    </message>
    <message>
        <source>, this lens</source>
        <translation>, diese Linse</translation>
    </message>
</context>
<context>
    <name>PredictedPicture</name>
    <message>
        <source>Predicted fluorescein pattern</source>
        <translation>Erwartetes Fluoreszeinbild</translation>
    </message>
    <message>
        <source>Rendered from the model of the tear layer for this trial lens on this cornea; not a photograph</source>
        <translation>Aus dem Modell des Tränenfilms für diese Messlinse auf dieser Hornhaut berechnet; kein Foto</translation>
    </message>
</context>
<context>
    <name>RecordMenu</name>
    <message>
        <source>Forget the records of this patient&apos;s fittings, of both eyes?

Nothing can bring them back: copy or print them first if they are still needed.</source>
        <translation>Die Protokolle der Anpassungen dieses Patienten vergessen, für beide Augen?

Nichts kann sie zurückholen: Kopieren oder drucken Sie sie zuerst, wenn Sie sie noch brauchen.</translation>
    </message>
    <message>
        <source>&amp;Forget Records</source>
        <translation>Protokolle &amp;vergessen</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <extracomment>Said to a screen reader; %1 is the eye, &quot;Right eye (OD)&quot;.</extracomment>
        <translation>%1 gewählt</translation>
    </message>
    <message>
        <source>Right eye (OD)</source>
        <translation>Rechtes Auge (OD)</translation>
    </message>
    <message>
        <source>Left eye (OS)</source>
        <translation>Linkes Auge (OS)</translation>
    </message>
    <message>
        <source>New patient</source>
        <translation>Neuer Patient</translation>
    </message>
    <message>
        <source>New patient: no record kept, no eye chosen</source>
        <translation>Neuer Patient: kein Protokoll behalten, kein Auge gewählt</translation>
    </message>
    <message>
        <source>Copy fitting record</source>
        <translation>Anpassprotokoll kopieren</translation>
    </message>
    <message>
        <source>Print fitting record…</source>
        <translation>Anpassprotokoll drucken…</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>RecordPage</name>
    <message>
        <source>Record of a lens fitting</source>
        <translation>Protokoll einer Linsenanpassung</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Name des Patienten</translation>
    </message>
    <message>
        <source>Fitting</source>
        <translation>Anpassung</translation>
    </message>
    <message>
        <source>… %1 more steps, left out here; copy the record to keep all of them.</source>
        <translation>… %1 weitere Schritte hier ausgelassen; kopieren Sie das Protokoll, um alle zu behalten.</translation>
    </message>
    <message>
        <source>Lens to order</source>
        <translation>Zu bestellende Linse</translation>
    </message>
    <message>
        <source>No lens has been ordered in this fitting.</source>
        <translation>In dieser Anpassung wurde keine Linse bestellt.</translation>
    </message>
    <message>
        <source>Eye:</source>
        <translation>Auge:</translation>
    </message>
    <message>
        <source>R (OD)</source>
        <translation>R (OD)</translation>
    </message>
    <message>
        <source>L (OS)</source>
        <translation>L (OS)</translation>
    </message>
    <message>
        <source>Practitioner&apos;s signature</source>
        <translation>Unterschrift des Anpassers</translation>
    </message>
    <message>
        <source>Printed by %1, which keeps no copy of this record.</source>
        <extracomment>%1 is the program&apos;s name and version.</extracomment>
        <translation>Gedruckt von %1, das keine Kopie dieses Protokolls behält.</translation>
    </message>
    <message>
        <source>This is a named pipe, not a file: a print to it would wait for a reader. Choose a file.</source>
        <translation>Dies ist eine benannte Pipe, keine Datei: Ein Druck darauf würde auf einen Leser warten. Wählen Sie eine Datei.</translation>
    </message>
    <message>
        <source>This is a socket, not a file. Choose a file.</source>
        <translation>Dies ist ein Socket, keine Datei. Wählen Sie eine Datei.</translation>
    </message>
    <message>
        <source>This is not a file or a device. Choose a file.</source>
        <translation>Dies ist weder eine Datei noch ein Gerät. Wählen Sie eine Datei.</translation>
    </message>
    <message>
        <source>The device took nothing for %1 seconds.</source>
        <translation>Das Gerät hat %1 Sekunden lang nichts angenommen.</translation>
    </message>
    <message>
        <source>The printer no longer exists.</source>
        <translation>Den Drucker gibt es nicht mehr.</translation>
    </message>
    <message>
        <source>The printer reports an error.</source>
        <translation>Der Drucker meldet einen Fehler.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>Der Drucker konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The print system reported an error.</source>
        <translation>Das Drucksystem hat einen Fehler gemeldet.</translation>
    </message>
    <message>
        <source>Fitting record</source>
        <extracomment>The print job&apos;s name in the print queue, and the PDF&apos;s title.</extracomment>
        <translation>Anpassprotokoll</translation>
    </message>
</context>
<context>
    <name>RecordPrinting</name>
    <message>
        <source>The print system gave no reason.</source>
        <translation>Das Drucksystem hat keinen Grund genannt.</translation>
    </message>
    <message>
        <source>The print server (%1) does not answer.</source>
        <translation>Der Druckserver (%1) antwortet nicht.</translation>
    </message>
    <message>
        <source>The print server has no such printer (%1).</source>
        <translation>Der Druckserver hat keinen solchen Drucker (%1).</translation>
    </message>
    <message>
        <source>&amp;Copy Record</source>
        <translation>Protokoll &amp;kopieren</translation>
    </message>
    <message>
        <source>The record of this fitting is still here: copy it, and paste it into the patient&apos;s record or an e-mail.</source>
        <translation>Das Protokoll dieser Anpassung ist noch da: Kopieren Sie es und fügen Sie es in die Patientenakte oder eine E-Mail ein.</translation>
    </message>
    <message>
        <source>Printing is not installed correctly. Installing %1 again mends it.</source>
        <translation>Das Drucken ist nicht richtig installiert. Eine erneute Installation von %1 behebt das.</translation>
    </message>
    <message>
        <source>The fitting record was not printed to %1:
%2</source>
        <extracomment>%1 is the file or printer, %2 the system&apos;s reason.</extracomment>
        <translation>Das Anpassprotokoll wurde nicht auf %1 gedruckt:
%2</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>frmCentral</name>
    <message>
        <source>Enter the trial lens parameters :</source>
        <translation>Parameter der Messlinse eingeben:</translation>
    </message>
    <message>
        <source>B.C. :</source>
        <extracomment>Base curve, over its field: the abbreviation a lens order uses, in 33 pixels.</extracomment>
        <translation>BK:</translation>
    </message>
    <message>
        <source>Pow :</source>
        <extracomment>Power, over its field: an abbreviation, in 41 pixels.</extracomment>
        <translation>Sph:</translation>
    </message>
    <message>
        <source>Diam :</source>
        <extracomment>Diameter, over its field: an abbreviation, in 41 pixels.</extracomment>
        <translation>Ø:</translation>
    </message>
    <message>
        <source>Edge Lift :</source>
        <translation>Randabh.:</translation>
    </message>
    <message>
        <source>&amp;Next --&gt;</source>
        <translation>&amp;Weiter --&gt;</translation>
    </message>
    <message>
        <source>Assess central fit</source>
        <translation>Zentraler Sitz</translation>
    </message>
    <message>
        <source>( ignore peripheral fit at this stage )</source>
        <translation>( Peripherie hier noch nicht beachten )</translation>
    </message>
    <message>
        <source>Is this the fit you get immediately after blink ?</source>
        <translation>Ist dies der Sitz unmittelbar nach dem Lidschlag?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Base curve in mm</source>
        <translation>Basiskurve in mm</translation>
    </message>
    <message>
        <source>Power in dioptres</source>
        <translation>Stärke in Dioptrien</translation>
    </message>
    <message>
        <source>Diameter in mm</source>
        <translation>Durchmesser in mm</translation>
    </message>
    <message>
        <source>Show predicted fit…</source>
        <translation>Erwarteten Sitz zeigen…</translation>
    </message>
    <message>
        <source>Enter the new trial lens parameters</source>
        <translation>Parameter der neuen Messlinse:</translation>
    </message>
</context>
<context>
    <name>frmChoose</name>
    <message>
        <source>Choose the picture that best illustrates the current lens fit :</source>
        <translation>Welches Bild entspricht dem Sitz der Linse am besten?</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Assess central fit</source>
        <translation>Zentraler Sitz</translation>
    </message>
</context>
<context>
    <name>frmChoose2</name>
    <message>
        <source>Now that you have achieved optimum central fit, assess the periphery.</source>
        <translation>Der zentrale Sitz ist optimal: Beurteilen Sie nun die Peripherie.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Assess the periphery</source>
        <translation>Peripherie beurteilen</translation>
    </message>
</context>
<context>
    <name>frmFinal</name>
    <message>
        <source>Define final lens power.</source>
        <translation>Endgültige Linsenstärke festlegen.</translation>
    </message>
    <message>
        <source>Do a careful over-refraction using +/- 1.00 D steps initially and refine with 0.50 D and 0.25 D steps. Be sure the final over refraction is performed in a well lit room to approximate normal light condition and pupil size.</source>
        <translation>Sorgfältige Überrefraktion: zuerst in Schritten von +/- 1.00 D, dann mit 0.50 D und 0.25 D verfeinern. Die letzte Überrefraktion in einem hellen Raum machen, bei normalem Licht und normaler Pupille.</translation>
    </message>
    <message>
        <source>Enter over- refraction</source>
        <extracomment>Beside the over-refraction field, on two short lines of 57 pixels.</extracomment>
        <translation>Über- refraktion</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Order this lens :</source>
        <translation>Linse bestellen:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Over-refraction in dioptres</source>
        <translation>Überrefraktion in Dioptrien</translation>
    </message>
    <message>
        <source>Power adjustment</source>
        <translation>Stärkenkorrektur</translation>
    </message>
    <message>
        <source>no grade of the scale</source>
        <translation>keine Stufe der Skala</translation>
    </message>
    <message>
        <source>You have now assessed the Base Curve ( %1 ), the Diameter ( %2 ) and the Edge lift ( %3).</source>
        <translation>Beurteilt sind Basiskurve ( %1 ), Durchmesser ( %2 ) und Randabhebung ( %3).</translation>
    </message>
    <message>
        <source>BC : %1</source>
        <translation>BK: %1</translation>
    </message>
    <message>
        <source>Diam : %1</source>
        <translation>Ø: %1</translation>
    </message>
    <message>
        <source>Pow : %1</source>
        <translation>Sph: %1</translation>
    </message>
    <message>
        <source>Edge lift : %1</source>
        <translation>Randabhebung: %1</translation>
    </message>
</context>
<context>
    <name>frmPrinc</name>
    <message>
        <source>Determine the trial lens base curve :</source>
        <translation>Basiskurve der Messlinse bestimmen:</translation>
    </message>
    <message>
        <source>Flat K :</source>
        <translation>K flach:</translation>
    </message>
    <message>
        <source>Steep K :</source>
        <translation>K steil:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Initial trial lens base curve :</source>
        <translation>Basiskurve 1. Messlinse:</translation>
    </message>
    <message>
        <source>&amp;Next --&gt;</source>
        <translation>&amp;Weiter --&gt;</translation>
    </message>
    <message>
        <source>Fitting guide</source>
        <translation>Anpassleitfaden</translation>
    </message>
</context>
</TS>

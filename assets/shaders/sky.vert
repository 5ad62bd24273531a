// One triangle that covers the screen at the far plane; each corner carries the world point it shows there.
uniform mat4 u_inverseViewProjection;

out vec4 v_farPoint;

void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    v_farPoint = u_inverseViewProjection * vec4(corner, 1.0, 1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
}
